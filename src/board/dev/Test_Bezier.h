#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Keeps the samples of a Bézier curve up to date while its control nodes move.
class Test_Bezier : public Component {
 public:
  int BezierPointsN = 10;
  std::vector<Ref<Node>> Points;
  std::vector<Vec2> BezierPoints;

  SIMMER_BIND(Component, BezierPointsN, Points)

 private:
  void Update() override;
};

}  // namespace simmer
