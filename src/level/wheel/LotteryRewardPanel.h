#pragma once

#include "engine/Widgets.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// Shows what the prize wheel paid.
class LotteryRewardPanel : public UIBase {
 public:
  void SetGetBtnClick(float amount, Action clicklogic);

  Ref<Text> RewardText;
  Ref<Button> GetBtn;

  SIMMER_BIND(UIBase, RewardText, GetBtn)

 private:
  void Start() override;

  Action clickLogic_;
};

}  // namespace simmer
