#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// What the two warnings before a level share: close, go on regardless, or go and put it right.
class LevelEntryWarning : public UIBase {
 public:
  void AddListen(Action clickClose, Action clickContinue, Action clickGoto);

  Ref<Button> CloseBtn_Button;
  Ref<Button> ContinueBtn_Button;
  Ref<Button> CancelBtn_Button;
  SIMMER_BIND(UIBase, CloseBtn_Button, ContinueBtn_Button, CancelBtn_Button)

 protected:
  virtual void Choose(const Action& action);

 private:
  void Start() override;

  Action mCallback_clickclose;
  Action mCallback_clickConitnue;
  Action mCallback_Goto;
};

}  // namespace simmer
