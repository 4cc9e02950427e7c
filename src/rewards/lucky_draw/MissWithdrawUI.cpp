/*
 * Shows the consolation coins, and on closing runs the caller's action before hiding.
 */
#include "rewards/lucky_draw/MissWithdrawUI.h"

#include "foundation/util/ActiveExtension.h"

namespace simmer {

SIMMER_COMPONENT(MissWithdrawUI);

void MissWithdrawUI::Start() {
  AddOverrideListen(*btnClose, [this] { OnClose(); });
}

void MissWithdrawUI::OnShow(int reward, Action Onsure) {
  sure = std::move(Onsure);
  txtComfort->SetText("+{}", reward);
}

void MissWithdrawUI::OnClose() {
  // Empties `sure` before running it, so a second press cannot run the action again.
  RunAction(std::exchange(sure, {}));
  Hide();
}

}  // namespace simmer
