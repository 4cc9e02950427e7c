#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Samples a curve of degree `n` over the first n + 1 of its control nodes.
class DrawBezierAndB : public Component {
 public:
  enum class Type { Bezier, BSpline };

  /// Fills `points` with `part` + 1 samples; with too few control points it leaves none.
  void Draw();

  int n = 3;
  Type drawType = Type::Bezier;
  Color curveColor;
  int part = 20;
  std::vector<Ref<Node>> controlPoints;
  std::vector<Vec2> points;

  SIMMER_BIND(Component, n, drawType, curveColor, part, controlPoints)

 private:
  void Start() override { Draw(); }
};

}  // namespace simmer
