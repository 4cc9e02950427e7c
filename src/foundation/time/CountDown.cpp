/*
 * Stores a start moment and a total length per type and works out the remainder from the current
 * time on each query, so nothing has to tick. A query can also change the state: one that finds a
 * negative remainder removes the entry.
 */
#include "foundation/time/CountDown.h"

#include "foundation/time/TimeExtension.h"
#include "foundation/time/TimeSource.h"

namespace simmer {

void CountDown::Active(CountDownType type, int addSeconds) {
  if (!mDic_Type_Seconds.Contains(type)) mDic_Type_Seconds.Set(type, {TimeSource::Now(), addSeconds});
}

void CountDown::AddTime(CountDownType type, int addSeconds) {
  // Makes sure that an entry exists for the line below; one already running keeps its start, and
  // only its total grows.
  Active(type, 0);
  mDic_Type_Seconds[type].AllSeconds += addSeconds;
}

int CountDown::RemainTimeSeconds(CountDownType type) {
  const CountDownAttribute* running = mDic_Type_Seconds.Find(type);
  if (!running) return 0;
  const int left =
      running->AllSeconds - TimeExtension::GetCountSeconds(TimeSource::Now() - running->ActiveTime);
  if (left < 0) Stop(type);
  return left;
}

CountDown::RemainInfo CountDown::RemainTime(CountDownType type, float fullSlider) {
  const int left = RemainTimeSeconds(type);
  // With nothing left the division is skipped, so a fullSlider of 0 then gives 0 and not NaN.
  return {left, TimeExtension::Second_TransFrom_Math(left),
          left == 0 ? 0 : static_cast<float>(left) / fullSlider};
}

}  // namespace simmer
