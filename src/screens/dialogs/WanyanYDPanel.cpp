/*
 * Stores the opener's three callbacks in the booking dialog's fields, replacing those set before.
 */
#include "screens/dialogs/WanyanYDPanel.h"

namespace simmer {

SIMMER_COMPONENT(WanyanYDPanel);

void WanyanYDPanel::AddListenToBtn(Action closeBtn, Action videobtn, Action noBtn) {
  mCallback_closebtn = std::move(closeBtn);
  mCallback_videobtn = std::move(videobtn);
  mCallback_CancelBtn = std::move(noBtn);
}

}  // namespace simmer
