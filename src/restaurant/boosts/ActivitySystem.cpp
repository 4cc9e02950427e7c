/*
 * Keeps the day's double-income starts in the save and switches the boost on through the
 * observable that the countdown and the income factor follow. `Init` has to run first: until then
 * the allowance is 0 and `EarnActive` does nothing.
 */
#include "restaurant/boosts/ActivitySystem.h"

#include "bridge/clock/GameClock.h"
#include "engine/AppServices.h"
#include "foundation/IDebug.h"
#include "foundation/time/TimeExtension.h"
#include "restaurant/MainGameMgr.h"

namespace simmer {

void ActivitySystem::Init() {
  if (!InitTimes(TypeBuffTime)) return;
  const DateTime now = GameClock::NowTime();
  const auto stored = Saves().Load<ActivitySystemData>(mDataKey);
  mData = stored.value_or(ActivitySystemData{Init_Remain_hot.Get(), Init_Remain_Earn.Get()});
  // A second launch on the same day keeps what is left, so 2 of 5 starts stay 2.
  if (TimeExtension::IsSameDay(mData.LastResetTime, now)) return;

  mData.Day_Remain_hot = Init_Day_Remain_hot.Get();
  mData.Day_Remain_earn = Init_Day_Remain_earn.Get();
  mData.LastResetTime = now;
  Saves().Save(mDataKey, mData);
  IDebug::Log(stored ? "隔天" : "首次");
}

void ActivitySystem::EarnActive(std::string_view, const Callback& callback) {
  if (mData.Day_Remain_earn <= 0) return;
  --mData.Day_Remain_earn;
  // Saved before the boost begins, so quitting midway does not give the start back.
  Saves().Save(mDataKey, mData);
  Activate(ActiveType::EarnTime, callback);
  MainGameMgr::Instance().Log_OpenEarnDouble(1);
}

void ActivitySystem::HotActive(std::string_view, const Callback& callback) {
  Activate(ActiveType::HotTime, callback);
}

}  // namespace simmer
