/*
 * Puts the replacement question to the player and sends both buttons through OnNO, the one way
 * out.
 */
#include "rewards/lucky_draw/ReplaceUI.h"

#include "engine/data/Numbers.h"
#include "foundation/util/ActiveExtension.h"

namespace simmer {

SIMMER_COMPONENT(ReplaceUI);

void ReplaceUI::Start() {
  AddOverrideListen(*btnSure, [this] { OnSure(); });
  AddOverrideListen(*btnNo, [this] { OnNO(); });
}

void ReplaceUI::OnShwo(float reward, Action action, Action no) {
  Sure = std::move(action);
  No = std::move(no);
  txtShow->SetText(
      "恭喜抽中<color=#ffbc1c>{}元</color>限时提现！\n是否需要<color=#ffbc1c>替换</color>当前限时提现？",
      Shortest(reward));
}

void ReplaceUI::OnSure() {
  // The replacement has to run before OnNO, which runs the second action and hides the dialog.
  RunAction(Sure);
  OnNO();
}

void ReplaceUI::OnNO() {
  RunAction(No);
  Hide();
}

}  // namespace simmer
