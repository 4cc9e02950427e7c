#pragma once

#include "engine/Widgets.h"
#include "engine/data/Numbers.h"

namespace simmer {

/// From 0 to 1. Nothing is no progress, even toward a target of 0.
inline float ProgressToward(float target, float value) {
  if (value <= 0) return 0;
  return value >= target ? 1 : value / target;
}

/// With two decimals, and without the sign.
inline std::string PercentText(float fraction) { return Fixed(fraction * 100, 2); }

/// Moves the image's fill from where it stands, in place of any earlier such move.
inline Tween TweenFill(Image& image, float fraction, float seconds) {
  image.StopTweens();
  return tween::Value(image, image.fillAmount, fraction, seconds,
                      [&image](float fill) { image.fillAmount = fill; });
}

}  // namespace simmer
