/*
 * Copies Slider to the bar and caption each frame, skipping values already shown. Start decides
 * once whether the caption follows.
 */
#include "ui/controls/SliderControl.h"

namespace simmer {

SIMMER_COMPONENT(SliderControl);

void SliderControl::Start() {
  IsUpdateText = SliderText && SliderText->GetNode().IsActive();
  // No clamped value equals -1, so the first update is not skipped.
  mLastValue = -1;
  UpdateSlider(0);
}

void SliderControl::UpdateSlider(float value) {
  if (std::exchange(mLastValue, value) == value) return;
  SliderValue->fillAmount = value;
  if (IsUpdateText) SliderText->SetText("{}%", static_cast<int>(value * 100));
}

void SliderControl::UpdateInfo(float value, std::string text) {
  // Leaves mLastValue alone, so an unchanged Slider does not overwrite this.
  SliderValue->fillAmount = value;
  if (SliderText) SliderText->SetText(std::move(text));
}

}  // namespace simmer
