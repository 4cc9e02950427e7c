#pragma once

#include "rewards/level_sign_in/SigninPanel.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// The face of SigninPanel: a stamp card with a cell for each day. The game does not open it.
class LevelSigninDialog : public UIBase {
 public:
  void Refresh() override;

  Ref<Button> closeBtn, signBtn;
  Ref<Node> days, day;
  SIMMER_BIND(UIBase, closeBtn, signBtn, days, day)

 private:
  void Start() override;
  void ShowStamps();

  SigninPanel logic_;
};

}  // namespace simmer
