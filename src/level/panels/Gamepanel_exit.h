#pragma once

#include "engine/Widgets.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// Asks whether to leave a level. Its opener sets the three actions.
class Gamepanel_exit : public UIBase {
 public:
  void Show() override;

  virtual void CloseBtn_Button_Logic();
  virtual void ContinueBtn_Button_Logic();
  virtual void ExitBtn_Button_Logic();

  Action mCallback_close, mCallback_Continue;
  /// The exit button's.
  Action mCallback_text;

  Ref<Button> CloseBtn_Button, ContinueBtn_Button, ExitBtn;

  SIMMER_BIND(UIBase, CloseBtn_Button, ContinueBtn_Button, ExitBtn)

 private:
  void Start() override;
};

}  // namespace simmer
