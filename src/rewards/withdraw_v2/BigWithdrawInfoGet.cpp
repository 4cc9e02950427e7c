/*
 * Turns a coin balance into yuan, finds the band of the big-coin sheet that holds it and draws a
 * random reward from that band's range. Both rewards share the lookup and differ only in the pair
 * of columns they draw from.
 */
#include "rewards/withdraw_v2/BigWithdrawInfoGet.h"

#include "engine/App.h"
#include "engine/core/Log.h"
#include "rewards/Bands.h"
#include "rewards/withdraw_v2/Withdraw2Rows.h"

namespace simmer::Assets::Script::UI::WithdrawV2 {
namespace {

const Config_BigRedCoin* BandOfBalance(int coins, int ratio) {
  // Guards the division; the caller then logs and pays 0.
  if (ratio <= 0) return nullptr;
  // 250 coins at a ratio of 100 are looked up as 2.5 yuan.
  const float yuan = static_cast<float>(coins) / static_cast<float>(ratio);
  return BandOf(yuan, &Config_BigRedCoin::CashMin, &Config_BigRedCoin::CashMax);
}

}  // namespace

int BigWithdrawInfoGet::RedOpenReward(int bigRedCoin, int ratio) const {
  if (const auto* band = BandOfBalance(bigRedCoin, ratio))
    return Chance().Range(band->RewardMin, band->RewardMax);
  Log("RedOpenReward大额奖励数值异常....{}-{}", bigRedCoin, ratio);
  return 0;
}

int BigWithdrawInfoGet::CostomReward(int bigRedCoin, int ratio) const {
  if (const auto* band = BandOfBalance(bigRedCoin, ratio))
    return Chance().Range(band->CoustomerMin, band->CoustomerMax);
  Log("CostomReward大额奖励数值异常....{}-{}", bigRedCoin, ratio);
  return 0;
}

}  // namespace simmer::Assets::Script::UI::WithdrawV2
