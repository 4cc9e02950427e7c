#pragma once

#include <string_view>

namespace simmer {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

/// How far along a movement is at time `t` of 0 to 1; exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float t);

/// Content spells an ease by its member's name.
bool ParseValue(std::string_view text, Ease& ease);

}  // namespace simmer
