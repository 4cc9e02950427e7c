/*
 * Puts the knob on its toggle's side at the start and slides it on each change.
 */
#include "screens/qa/Toggle_Point.h"

namespace simmer {

SIMMER_COMPONENT(Toggle_Point);

void Toggle_Point::Start() {
  mPointState = TargetToggle->IsOn();
  mPoint->SetAnchoredPosition(mPointState ? OnPos : OffPos);
}

void Toggle_Point::SetPoint(bool isOn, float moveTime) {
  // Update calls this every frame; an unchanged state must not restart the slide.
  if (std::exchange(mPointState, isOn) == isOn) return;
  slide_.Stop();
  slide_ = tween::MoveAnchored(*mPoint, isOn ? OnPos : OffPos, moveTime);
}

}  // namespace simmer
