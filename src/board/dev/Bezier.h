#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace simmer {

/// Curves over control points.
class Bezier {
 public:
  /// `N` samples, at t = i / N, of the Bézier curve through all of `points`.
  static std::vector<Vec2> AllPoint(int N, std::span<const Vec2> points);
  /// The Bézier curve whose degree is one less than the number of points.
  static Vec2 CaculateBezier(std::span<const Vec2> points, float t);
  /// One span of the uniform B-spline whose degree is one less than the number of points.
  static Vec2 CaculateBSpline(std::span<const Vec2> points, float t);
};

}  // namespace simmer
