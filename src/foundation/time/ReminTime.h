#pragma once

#include <functional>

#include "engine/time/Job.h"

namespace simmer {

/// A countdown that its owner ticks, and that reports at intervals.
class ReminTime {
 public:
  /// Starts, or starts again. Either action may be absent.
  void Active(float remainTime, float timeDis, std::function<void(float)> remainCallback, Action onComplete);
  /// One tick of `seconds`: DeltaTime() in a frame, kFixedStep in a fixed step. The end is reported on the
  /// tick after the time has run out.
  void Update(float seconds);

  float RemainTime = 0;
  float Time = 0;  ///< Gathered since the last report.
  float TimeDis = 0;
  Action OnComplete;
  std::function<void(float)> RemainCallback;
  bool mIsRun = false;
};

}  // namespace simmer
