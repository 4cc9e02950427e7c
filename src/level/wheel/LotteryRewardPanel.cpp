/*
 * Shows a payout and holds the follow-up action until the button is pressed.
 */
#include "level/wheel/LotteryRewardPanel.h"

#include "engine/data/Numbers.h"
#include "foundation/util/ActiveExtension.h"

namespace simmer {

SIMMER_COMPONENT(LotteryRewardPanel);

void LotteryRewardPanel::Start() {
  AddOverrideListen(*GetBtn, [this] {
    Hide();
    // Emptying the member first makes the action run once and leaves it free to call
    // SetGetBtnClick again.
    RunAction(std::exchange(clickLogic_, {}));
  });
}

void LotteryRewardPanel::SetGetBtnClick(float amount, Action clicklogic) {
  RewardText->SetText("+{}元", Fixed(amount, 2));
  clickLogic_ = std::move(clicklogic);
}

}  // namespace simmer
