#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// Asks the player to stay a while.
class ExitPanel : public UIBase {
 public:
  Ref<Button> noBtn_Button;
  Ref<Button> CloseBtn;
  SIMMER_BIND(UIBase, noBtn_Button, CloseBtn)

 private:
  void Start() override;
};

}  // namespace simmer
