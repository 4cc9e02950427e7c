#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// Welcomes the player back.
class BackPanel : public UIBase {
 public:
  Ref<Button> exitBtn;
  SIMMER_BIND(UIBase, exitBtn)

 private:
  void Start() override;
};

}  // namespace simmer
