/*
 * Sends all three buttons through the virtual Choose, so a subclass can change what follows a
 * press in one place.
 */
#include "screens/dialogs/LevelEntryWarning.h"

#include "foundation/util/ActiveExtension.h"

namespace simmer {

void LevelEntryWarning::Start() {
  AddOverrideListen(*CloseBtn_Button, [this] { Choose(mCallback_clickclose); });
  AddOverrideListen(*ContinueBtn_Button, [this] { Choose(mCallback_clickConitnue); });
  // This button runs the third action of AddListen, the one for going elsewhere, and not a plain
  // close.
  AddOverrideListen(*CancelBtn_Button, [this] { Choose(mCallback_Goto); });
}

void LevelEntryWarning::AddListen(Action clickClose, Action clickContinue, Action clickGoto) {
  mCallback_clickclose = std::move(clickClose);
  mCallback_clickConitnue = std::move(clickContinue);
  mCallback_Goto = std::move(clickGoto);
}

// Leaves the panel open; a subclass that should close on a choice hides itself in its override.
void LevelEntryWarning::Choose(const Action& action) { RunAction(action); }

}  // namespace simmer
