/*
 * Loads the saved counts at construction and saves them after each addition.
 */
#include "screens/daily/TodayCompleteTaskMgr.h"

#include "bridge/clock/GameClock.h"
#include "engine/AppServices.h"
#include "foundation/time/TimeExtension.h"

namespace simmer {
namespace {

constexpr const char* kSaveKey = "TodayCompleteTaskMgr";

}  // namespace

TodayCompleteTaskMgr::TodayCompleteTaskMgr() : data_(Saves().LoadOr<Data>(kSaveKey)) {
  const DateTime now = GameClock::NowTime();
  // Counts from another day are dropped for an empty set stamped with the current time. That reset
  // reaches the save with the next addition.
  if (!TimeExtension::IsSameDay(data_.ResetTime, now)) data_ = {.ResetTime = now};
}

void TodayCompleteTaskMgr::AddCompaletes(DailyTaskType type, int amount) {
  data_.mDic_taskInfo[type] += amount;
  Saves().Save(kSaveKey, data_);
}

}  // namespace simmer
