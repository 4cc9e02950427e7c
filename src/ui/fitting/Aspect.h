#pragma once

#include "engine/App.h"
#include "foundation/util/M_Math.h"

namespace simmer {

constexpr float kReferenceAspect = 0.5622189f;
constexpr float kLongAspect = 0.4864865f;

/// The screen's width over its height.
inline float ScreenAspect() { return ScreenSize().x / ScreenSize().y; }

/// The value for this screen, on the straight line through those for the reference screen and a long one.
inline float ByAspect(float onReference, float onLong) {
  return M_Math::GetY(kReferenceAspect, onReference, kLongAspect, onLong, ScreenAspect());
}

}  // namespace simmer
