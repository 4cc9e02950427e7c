#pragma once

#include "engine/App.h"
#include "engine/data/TimeSpan.h"

namespace simmer {

/// Runs the action later, whatever has become of the caller by then. Prefer `owner.After`.
inline void DelayTime(float seconds, Action action) { App::Current().After(seconds, std::move(action)); }

struct ReactiveTimeMgr {
  static TimeSpan GetDelaySecondTime(float seconds) { return TimeSpan::FromSeconds(seconds); }
};

}  // namespace simmer
