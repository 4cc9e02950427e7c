/*
 * Wires the three buttons to actions that a derived panel sets. Declining hides the dialog first,
 * while the video button leaves it open.
 */
#include "screens/dialogs/BookingPanel.h"

#include "foundation/util/ActiveExtension.h"

namespace simmer {

void BookingPanel::Start() {
  AddOverrideListen(*CloseBtn, [this] { Decline(mCallback_closebtn); });
  AddOverrideListen(*CancelBtn, [this] { Decline(mCallback_CancelBtn); });
  AddOverrideListen(*VideoBtn, [this] { RunAction(mCallback_videobtn); });
}

void BookingPanel::Decline(const Action& then) {
  Hide();
  RunAction(then);
}

}  // namespace simmer
