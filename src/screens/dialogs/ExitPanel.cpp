/*
 * Hides the dialog on either button; no other action follows a press.
 */
#include "screens/dialogs/ExitPanel.h"

namespace simmer {

SIMMER_COMPONENT(ExitPanel);

void ExitPanel::Start() {
  AddOverrideListen(*noBtn_Button, [this] { Hide(); });
  AddOverrideListen(*CloseBtn, [this] { Hide(); });
}

}  // namespace simmer
