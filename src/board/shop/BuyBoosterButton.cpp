/*
 * Switches between two groups of nodes so that exactly one is active: the amount, or the plus when
 * the amount is 0.
 */
#include "board/shop/BuyBoosterButton.h"

namespace simmer {

SIMMER_COMPONENT(BuyBoosterButton);

void BuyBoosterButton::UpdateAmount(int amount) {
  amountGroup->SetActive(amount != 0);
  moreGroup->SetActive(amount == 0);
  amountText->SetText("{}", amount);
}

}  // namespace simmer
