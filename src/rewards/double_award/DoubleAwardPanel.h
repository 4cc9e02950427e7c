#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// Starts a spell of double earnings without a video.
class DoubleAwardPanel : public UIBase {
 public:
  void Show() override;
  void Hide() override;
  void RefrishUI();
  void GetDoubAward();

  Ref<Text> Text_Text, timeText, describe, lastTime;
  Ref<Button> getBtn, exitBtn;
  SIMMER_BIND(UIBase, Text_Text, timeText, describe, lastTime, getBtn, exitBtn)

 private:
  void Start() override;
};

}  // namespace simmer
