#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// A plain notice about the cash desk.
class CashPanel : public UIBase {
 public:
  Ref<Button> exitBtn;
  SIMMER_BIND(UIBase, exitBtn)

 private:
  void Start() override;
};

}  // namespace simmer
