#pragma once

namespace simmer {

/// Points on the straight line through (x1, y1) and (x2, y2), where x1 and x2 differ.
struct M_Math {
  static constexpr float GetY(float x1, float y1, float x2, float y2, float x) {
    const float slope = (y1 - y2) / (x1 - x2);
    return y1 - slope * x1 + slope * x;
  }
  static constexpr float GetX(float x1, float y1, float x2, float y2, float y) {
    const float slope = (y1 - y2) / (x1 - x2);
    return (y - (y1 - slope * x1)) / slope;
  }
};

}  // namespace simmer
