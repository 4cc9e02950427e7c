/*
 * Gathers tick lengths until one interval is full, then takes that interval off the remaining time
 * and reports it.
 */
#include "foundation/time/ReminTime.h"

#include "engine/time/Routine.h"

namespace simmer {

void ReminTime::Active(float remainTime, float timeDis, std::function<void(float)> remainCallback,
                       Action onComplete) {
  *this = {remainTime, 0, timeDis, std::move(onComplete), std::move(remainCallback), true};
}

void ReminTime::Update(float seconds) {
  if (!mIsRun) return;
  if (RemainTime <= 0) {
    // Cleared before the callback, which runs from a copy, so that the callback may call Active
    // and start this object again.
    mIsRun = false;
    if (const auto complete = OnComplete) complete();
    return;
  }
  Time += seconds;
  if (Time + kTimeSlack < TimeDis) return;
  // Any surplus over TimeDis is dropped, and one tick takes off at most one interval.
  Time = 0;
  RemainTime -= TimeDis;
  if (const auto report = RemainCallback) report(RemainTime);
}

}  // namespace simmer
