/*
 * Turns the advertising figures sent by the host into a value level. The update methods ask
 * AdControl for a text, work in its callback, and let LevelFor choose which figure to compare with
 * the DynamicRedConfig rows. Levels count from 0 and row ids from 1, hence the plus and minus one.
 */
#include "rewards/economy/ConfigMgr.h"

#include <ranges>

#include "bridge/ads/AdControl.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "engine/core/Log.h"
#include "engine/data/Numbers.h"
#include "rewards/account/RedWithdrawData.h"

namespace simmer {
namespace {

/// Stands in for today's withdrawals, as a divisor, until there is one.
constexpr float kSmallestWithdrawal = 0.3f;
constexpr int kFollowTheFigures = -1;

template <class T>
bool Store(std::optional<T> parsed, T& figure) {
  if (parsed) figure = *parsed;
  return parsed.has_value();
}

/// Reads "ecpm:ltv:videos" as far as it makes sense, and tells whether that was to its end.
bool ReadFigures(std::string_view answer, float& ecpm, float& ltv, int& videos) {
  auto fields = Split(answer, ':');
  fields.resize(3);
  // The chain stops at the first field that does not parse: "3.5:x:40" stores 3.5 and leaves the
  // other two as they were.
  return Store(ParseFloat(fields[0]), ecpm) && Store(ParseFloat(fields[1]), ltv) &&
         Store(ParseInt(fields[2]), videos);
}

float WithdrawnToday() { return RedWithdrawData::Instance().redDayData.todayWithdrawRmb; }

}  // namespace

bool ConfigMgr::IsRestrictWD(float rmb) const {
  const auto* level = mConfigData.Get<DynamicRedConfig>(_valueLevel + 1);
  // With a cap of 5 and 3 withdrawn, 1 more passes but 2 is refused, as 5 <= 5.
  return !level || level->dayWD <= WithdrawnToday() + rmb;
}

int ConfigMgr::GetDynamicValue(int videoCount, float v) const {
  // Read from the end, so the rows must have rising thresholds: with 0, 10 and 20, a value of 12
  // stops at the 10.
  for (const auto& level : GetCongigLsit<DynamicRedConfig>() | std::views::reverse) {
    if ((videoCount >= valueVideo ? level.value2 : level.value1) <= v) return level.id;
  }
  return _valueLevel + 1;
}

int ConfigMgr::LevelFor(float playerEcpm, float playerLtv, int videoCount) const {
  // Avoids dividing by zero: a lifetime value of 1.5 counts as 1.5 / 0.3 = 5 before the day's
  // first withdrawal, and as 0.5 once 3 yuan are out.
  const float withdrawn = WithdrawnToday() == 0 ? kSmallestWithdrawal : WithdrawnToday();
  return GetDynamicValue(videoCount, videoCount < valueVideo ? playerEcpm : playerLtv / withdrawn) - 1;
}

void ConfigMgr::UpdateUserValue() {
  AdControl::Instance().GetAdIntDynamicParams([this](const std::string& answer) {
    if (!ReadFigures(answer, ecpm, ltv, videos)) return;
    // Zero has to be ruled out, as 0 % 10 is 0 too; 20 videos move the level and 25 do not.
    if (isAdjustData && videos > 0 && videos % updateUserValueInv == 0)
      _valueLevel = LevelFor(ecpm, ltv, videos);
    AdControl::Instance().GetAdIntDynamicParams2(
        [this](const std::string& today) { ReadFigures(today, dayEcpm, DayLtv, dayVideos); });
  });
}

void ConfigMgr::UpdateUserValue1() {
  AdControl::Instance().GetAdIntDynamicParams([this](const std::string& answer) {
    float playerEcpm = 0, playerLtv = 0;
    int videoCount = 0;
    if (!ReadFigures(answer, playerEcpm, playerLtv, videoCount)) return;
    _valueLevel = LevelFor(playerEcpm, playerLtv, videoCount);
    UmengDisMgr::Instance().CountOnNumber(
        "dau_ecpm", fmt::format("{}_{}", AllVideo / updateUserValueInv, Shortest(playerEcpm)));
  });
}

void ConfigMgr::SetDynamicConfig(std::string_view valueLevel) {
  const auto level = ParseInt(valueLevel);
  if (!level) return;
  if (*level == kFollowTheFigures) {
    isAdjustData = true;
  } else {
    _valueLevel = *level;
  }
  Log("动态值：{}", *level);
}

}  // namespace simmer
