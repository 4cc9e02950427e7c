#pragma once

#include "engine/Widgets.h"
#include "ui/controls/SliderControl.h"

namespace simmer {

/// The title screen: loads the restaurant behind a bar, and opens it once the time is known.
class EnterGame : public Component {
 public:
  Ref<SliderControl> mSliderControl;
  Ref<Image> mMask;
  SIMMER_BIND(Component, mSliderControl, mMask)

 private:
  void Start() override;
  Routine RevealTitle();
  Routine FillBarAndEnter();
  bool IsLoaded() const;

  std::shared_ptr<SceneLoad> LoadInfo;
};

}  // namespace simmer
