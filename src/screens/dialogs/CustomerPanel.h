#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// Calls a customer in for one of today's quick attractions.
class CustomerPanel : public UIBase {
 public:
  void Show() override;
  void RefrishUi();
  void GetCustomer();

  Ref<Text> describe;
  Ref<Text> lastTime;
  Ref<Button> exitBtn;
  Ref<Button> getBtn;
  SIMMER_BIND(UIBase, describe, lastTime, exitBtn, getBtn)

 private:
  void Start() override;
};

}  // namespace simmer
