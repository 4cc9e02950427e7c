#pragma once

#include <algorithm>
#include <string>

#include "engine/data/Numbers.h"

namespace simmer {

/// Progress as a ratio with `digit` decimals, which is held to 1 to 4.
struct Calculate {
  static std::string Schdule_String(float nowValue, float targetValue, int digit) {
    return Fixed(nowValue / targetValue, std::clamp(digit, 1, 4));
  }
  /// 0 when the target is 0.
  static float Schdule_float(float nowValue, float targetValue, int digit) {
    return ParseFloat(Schdule_String(nowValue, targetValue, digit)).value_or(0);
  }
};

}  // namespace simmer
