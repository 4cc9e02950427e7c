/*
 * Turns the positions of the control nodes into a list of curve samples, once at the start and
 * again whenever Draw is called.
 */
#include "board/dev/DrawBezierAndB.h"

#include "board/dev/Bezier.h"

namespace simmer {

SIMMER_COMPONENT(DrawBezierAndB);

void DrawBezierAndB::Draw() {
  points.clear();
  // A curve of degree 3 needs four nodes. The old samples are gone by now, so a refusal leaves the
  // list empty.
  if (n < 0 || n >= std::ssize(controlPoints) || part <= 0) return;
  std::vector<Vec2> controls;
  for (int i = 0; i <= n; ++i) controls.push_back(controlPoints[i]->Position());
  const auto curve = drawType == Type::Bezier ? Bezier::CaculateBezier : Bezier::CaculateBSpline;
  for (int i = 0; i <= part; ++i) points.push_back(curve(controls, static_cast<float>(i) / part));
}

}  // namespace simmer
