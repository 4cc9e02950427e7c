/*
 * Prices a small reward as a factor for videos, times a factor for coins held, times the eCPM,
 * times the sum of a rate and a bonus. Each part comes from the band its input falls in, and
 * RewardRedCoins joins them, limits the product and rounds it. An input in no band is logged and
 * its part counts as 0, which brings the whole product to 0.
 */
#include "rewards/withdraw_v2/SmallWithrawInfoGet.h"

#include "foundation/IDebug.h"
#include "rewards/Bands.h"
#include "rewards/withdraw_v2/Withdraw2Rows.h"

namespace simmer::Assets::Script::UI::WithdrawV2 {

EcpmInfo SmallWithrawInfoGet::GetEcpmInfo(int gameEcpm, int videos) const {
  const auto* band = BandOf(gameEcpm, &Config2_ecpm::EcpmMin, &Config2_ecpm::EcpmMax);
  // The bonus stops at 0: a NorNum of 5 gives 2 after 3 videos and 0 after 8.
  if (band && band->RewNum != 0)
    return {band->RewNum, std::max(band->NorNum - static_cast<float>(videos), 0.f)};
  WriteLog("逻辑异常....");
  return {0, band ? band->NorNum : 0};
}

float SmallWithrawInfoGet::GetFrequency(int completeVidels) const {
  const auto* band = BandOf(completeVidels, &Config2_videoinfo::VedioMin, &Config2_videoinfo::VedioMax);
  if (!band) WriteLog("获取频次系数异常...");
  return band ? band->GetNum : 0;
}

float SmallWithrawInfoGet::GetRedCoefficient(int redCoins) const {
  const auto* band = BandOf(redCoins, &Config2_RedInfo::WxMin, &Config2_RedInfo::WxMax);
  if (!band) Log("获取红包系数异常....{}", redCoins);
  return band ? band->GetNum : 0;
}

int SmallWithrawInfoGet::RewardRedCoins(int completeVideos, int redcoins, int ecpmvalue,
                                        int /*withdrawedNumbers*/) const {
  constexpr float kMostCoins = 800;
  const float frequency = GetFrequency(completeVideos);
  const float coefficient = GetRedCoefficient(redcoins);
  const auto [rate, bonus] = GetEcpmInfo(ecpmvalue, completeVideos);
  // Factors 0.5 and 2, an eCPM of 100, rate 1 and bonus 2 give 300; an eCPM of 400 would give 1200
  // and is cut to 800.
  const float coins =
      std::clamp(frequency * coefficient * static_cast<float>(ecpmvalue) * (rate + bonus), 0.f, kMostCoins);

  // Both lines trace each calculation at error level; they do not signal a failure.
  IDebug::LogError(
      fmt::format("小额计算公式:总视频数:{},小额币:{},ecpm:{}", completeVideos, redcoins, ecpmvalue));
  IDebug::LogError(
      fmt::format("小额计算公式:{}(结果)={}(视频次数)*{}(红包系数)*{}(ecpm)*({}(奖励系数)+{}(常数))", coins,
                  frequency, coefficient, ecpmvalue, rate, bonus));
  return GetRedCoinAboutValue(coins);
}

}  // namespace simmer::Assets::Script::UI::WithdrawV2
