#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace simmer {

/// A bar, with an optional percentage caption, that follows `Slider`.
class SliderControl : public Component {
 public:
  void SetSlider(float value) { Slider = std::clamp(value, 0.f, 1.f); }
  void UpdateSlider(float value);
  /// Shows a value and a caption of the caller's until `Slider` next changes.
  void UpdateInfo(float value, std::string text);

  float Slider = 0;
  Ref<Image> SliderValue;
  OptionalRef<Text> SliderText;

  SIMMER_BIND(Component, Slider, SliderValue, SliderText)

 private:
  void Start() override;
  void Update() override { UpdateSlider(Slider); }

  bool IsUpdateText = false;
  float mLastValue = -1;
};

}  // namespace simmer
