/*
 * Runs one of three actions set by the opener, one for each button. The handlers do not hide the
 * panel, so an action that should close it has to do so itself.
 */
#include "level/panels/Gamepanel_exit.h"

#include "foundation/util/ActiveExtension.h"
#include "restaurant/MainGameMgr.h"
#include "ui/panels/UIManager.h"

namespace simmer {

SIMMER_COMPONENT(Gamepanel_exit);

void Gamepanel_exit::Start() {
  AddOverrideListen(*CloseBtn_Button, [this] { CloseBtn_Button_Logic(); });
  AddOverrideListen(*ContinueBtn_Button, [this] { ContinueBtn_Button_Logic(); });
  AddOverrideListen(*ExitBtn, [this] { ExitBtn_Button_Logic(); });
}

void Gamepanel_exit::Show() {
  if (MainGameMgr::Instance().IsRunningGameScense.Get()) {
    // While the game scene runs, the other open panels give way first. This one is skipped, as it
    // may be showing already.
    for (UIBase* panel : UIManager::Instance().allUIs()) {
      if (panel != this && panel->IsShowing()) panel->Hide();
    }
  }
  UIBase::Show();
}

void Gamepanel_exit::CloseBtn_Button_Logic() { RunAction(mCallback_close); }

void Gamepanel_exit::ContinueBtn_Button_Logic() { RunAction(mCallback_Continue); }

void Gamepanel_exit::ExitBtn_Button_Logic() { RunAction(mCallback_text); }

}  // namespace simmer
