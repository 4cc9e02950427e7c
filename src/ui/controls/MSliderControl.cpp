/*
 * Places a marker and a label at the end of a bar's fill. Update passes the fill amount through an
 * observable, to which Start subscribes UpdateUI.
 */
#include "ui/controls/MSliderControl.h"

namespace simmer {

SIMMER_COMPONENT(MSliderControl);

namespace {

constexpr float kTipDrop = 27;
constexpr float kNearStart = 0.15f;
constexpr float kNearEnd = 0.8f;
constexpr float kShiftAtStart = 40;
constexpr float kShiftAtEnd = -50;

float TipShift(float value) {
  if (value < kNearStart) return kShiftAtStart;
  return value < kNearEnd ? 0 : kShiftAtEnd;
}

}  // namespace

void MSliderControl::Start() {
  mSliderValueSender.Subscribe(*this, [this](float value) { UpdateUI(value); });
}

void MSliderControl::UpdateUI(float value) const {
  // Measured from the bar's middle: a width of 200 filled to 0.9 gives 80, and the label, shifted
  // by -50, sits at 30.
  const float x = SliderVaue->GetNode().Size().x * (SliderVaue->fillAmount - 0.5f);
  Point->SetAnchoredPosition({x, 0});
  Tip->SetAnchoredPosition({x + TipShift(value), -kTipDrop});
}

}  // namespace simmer
