/*
 * Rebuilds the whole list of samples every frame from the nodes' current positions.
 */
#include "board/dev/Test_Bezier.h"

#include "board/dev/Bezier.h"

namespace simmer {

SIMMER_COMPONENT(Test_Bezier);

void Test_Bezier::Update() {
  std::vector<Vec2> controls;
  for (const Ref<Node>& point : Points) controls.push_back(point->Position());
  BezierPoints = Bezier::AllPoint(BezierPointsN, controls);
}

}  // namespace simmer
