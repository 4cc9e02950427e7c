#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// A plain notice of the cash desk's takings.
class GetCashierAwardPopPanel : public UIBase {
 public:
  Ref<Button> exitBtn_Button;
  SIMMER_BIND(UIBase, exitBtn_Button)

 private:
  void Start() override;
};

}  // namespace simmer
