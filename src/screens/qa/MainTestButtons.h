#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// The main screen's shortcuts for developers.
class MainTestButtons : public Component {
 public:
  /// Offers a red envelope that needs no video.
  static void ShowHbOpenPanel();

  Ref<Button> testBtn, addHotFillBtn, mainTaskTestBtn, LevelBtn;
  SIMMER_BIND(Component, testBtn, addHotFillBtn, mainTaskTestBtn, LevelBtn)

 private:
  void Start() override;
};

}  // namespace simmer
