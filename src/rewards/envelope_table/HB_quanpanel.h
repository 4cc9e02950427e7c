#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// Shows a reward of envelope vouchers. Both buttons close it, after a hook for a derived panel.
class HB_quanpanel : public UIBase {
 public:
  virtual void SetRewardValue(int value);
  virtual void Btn_Close_Button_Logic() {}
  virtual void Btn_Collect_Button_Logic() {}

  Ref<Button> Btn_Close_Button, Btn_Collect_Button;
  Ref<Text> Reward_Text;
  SIMMER_BIND(UIBase, Btn_Close_Button, Btn_Collect_Button, Reward_Text)

 private:
  void Start() override;
};

}  // namespace simmer
