/*
 * Restores the day's visit count on construction, or starts from 0 when the stored one is from
 * another day.
 */
#include "restaurant/figures/OneDayDataMgr.h"

#include "bridge/clock/GameClock.h"
#include "engine/AppServices.h"
#include "foundation/time/TimeExtension.h"

namespace simmer {
namespace {

constexpr const char* kSaveKey = "OneDayDataMgr";

}  // namespace

OneDayDataMgr::OneDayDataMgr() {
  const auto stored = Saves().Load<Data>(kSaveKey);
  const DateTime now = GameClock::NowTime();
  if (!stored) {
    Get = {DeviceNow()};
  } else {
    // The fresh count is not written here; it reaches the save with the next SaveData.
    Get = TimeExtension::IsSameDay(stored->ResetTime, now) ? *stored : Data{now};
  }
}

void OneDayDataMgr::SaveData() const { Saves().Save(kSaveKey, Get); }

}  // namespace simmer
