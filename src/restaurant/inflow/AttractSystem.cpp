/*
 * Keeps the charges in step in three places: the struct that the screens read, the saved record
 * and an observable. Init loads the record, adds what came back while the game was closed, then
 * starts the timers and publishes the values. Later gains and losses go through ChangeCharges,
 * which clamps, dates and saves them.
 */
#include "restaurant/inflow/AttractSystem.h"

#include <algorithm>

#include "bridge/clock/GameClock.h"
#include "engine/AppServices.h"
#include "foundation/IDebug.h"
#include "foundation/time/TimeExtension.h"

namespace simmer {

void AttractSystem::Init(int max, float addOnceTime, int dayRemains) {
  IsInit = true;
  // Has to come before LoadData, which fills a first record up to Maxs.
  GetAttractInfo = {.Maxs = max, .RecoverTime = addOnceTime};
  LoadData(dayRemains);
  GetAttractInfo.Remains = mData.Remains;
  GetAttractInfo.dayRemains = mData.dayRemains;
  RecoverOffline();
  StartTimers();
  Remains.Set(GetAttractInfo.Remains);
  RecoverTime.Set(0);
  AttractState.Set(AttractInfoState::None);
}

void AttractSystem::LoadData(int dayRemains) {
  const DateTime now = GameClock::NowTime();
  const auto stored = Saves().Load<Data>(mDataKey);
  mData = stored.value_or(Data{GetAttractInfo.Maxs, dayRemains, now});
  if (stored && TimeExtension::IsSameDay(mData.LastUpdateTime, now)) return;
  if (stored) IDebug::Log("隔天");
  UpdateDayData(dayRemains);
}

void AttractSystem::RecoverOffline() {
  OffLineSeconds = TimeExtension::GetCountSeconds(GameClock::NowTime() - mData.LastUpdateTime);
  // Whole charges only: 250 seconds at 100 a charge give 2. A clock that has gone back gives 0.
  OffLineAdds = static_cast<int>(std::max(OffLineSeconds, 0) / double{GetAttractInfo.RecoverTime});
  Add(OffLineAdds);
}

void AttractSystem::StartTimers() {
  StopJobs();
  // The display counts first, so that it starts from 0 in the frame that brings a charge.
  Every(1, [this] {
    if (RecoverTime.Get() < GetAttractInfo.RecoverTime && !IsFull()) RecoverTime.Set(RecoverTime.Get() + 1);
  });
  Every(GetAttractInfo.RecoverTime, [this] {
    Add(1);
    RecoverTime.Set(0);
  });
}

bool AttractSystem::Expend(int value) {
  // One charge is enough for any `value`: spending 3 with 1 left succeeds and leaves 0.
  if (GetAttractInfo.Remains <= 0) return false;
  RecoverTime.Set(0);
  ChangeCharges(-value);
  return true;
}

bool AttractSystem::ExpendDayRemains(int value) {
  if (GetAttractInfo.dayRemains <= 0) return false;
  GetAttractInfo.dayRemains -= value;
  UpdateDayData(GetAttractInfo.dayRemains);
  return true;
}

void AttractSystem::Add(int value) {
  // At the maximum nothing is written, so the date of the last change stays as it was.
  if (!IsFull()) ChangeCharges(value);
}

void AttractSystem::UpdateDayData(int dayRemains) {
  mData.dayRemains = dayRemains;
  Saves().Save(mDataKey, mData);
}

void AttractSystem::ChangeCharges(int by) {
  mData.Remains = GetAttractInfo.Remains = std::clamp(GetAttractInfo.Remains + by, 0, GetAttractInfo.Maxs);
  mData.LastUpdateTime = GameClock::NowTime();
  Saves().Save(mDataKey, mData);
  // Comes last, so that an observer finds the struct and the saved record already up to date.
  Remains.Set(mData.Remains);
}

}  // namespace simmer
