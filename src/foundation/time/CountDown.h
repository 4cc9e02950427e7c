#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/data/DateTime.h"
#include "engine/data/OrderedMap.h"

namespace simmer {

enum class CountDownType { AttackFull, AutoMerge };

struct CountDownAttribute {
  DateTime ActiveTime;
  int AllSeconds = 0;
  SIMMER_FIELDS(ActiveTime, AllSeconds)
};

/// Named countdowns against the game's clock, so they run on while the game is closed.
class CountDown {
 public:
  struct RemainInfo {
    int RemainSecons = 0;
    std::string RemainTime;
    float RemainSlider = 0;
  };

  /// A countdown that is already running is left alone.
  void Active(CountDownType type, int addSeconds);
  /// Lengthens a countdown, or starts it.
  void AddTime(CountDownType type, int addSeconds);
  void Stop(CountDownType type) { mDic_Type_Seconds.Remove(type); }

  /// 0 when it is not running. One that has run out gives its negative remainder once, and stops.
  int RemainTimeSeconds(CountDownType type);
  /// The same with a clock text, and as a fraction of `fullSlider`.
  RemainInfo RemainTime(CountDownType type, float fullSlider);

  OrderedMap<CountDownType, CountDownAttribute> mDic_Type_Seconds;
};

}  // namespace simmer
