#pragma once

#include "engine/Widgets.h"
#include "engine/data/Numbers.h"

namespace simmer {

/// With two decimals, and without the sign.
inline std::string PercentText(float fraction) { return Fixed(fraction * 100, 2); }

/// Moves the image's fill from where it stands, in place of any earlier such move.
inline Tween TweenFill(Image& image, float fraction, float seconds) {
  image.StopTweens();
  return tween::Value(image, image.fillAmount, fraction, seconds,
                      [&image](float fill) { image.fillAmount = fill; });
}

}  // namespace simmer
