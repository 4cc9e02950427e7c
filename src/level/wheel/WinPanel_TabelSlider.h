#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// The win panel's progress towards the prize wheel, hidden while the wheel is switched off.
class WinPanel_TabelSlider : public Component {
 public:
  /// Counts one more win, and shows it.
  void RefreshUI();

  Ref<Text> Dir, SliderText;
  Ref<Image> Slidervalue;

  SIMMER_BIND(Component, Dir, SliderText, Slidervalue)

 private:
  void Start() override;
};

}  // namespace simmer
