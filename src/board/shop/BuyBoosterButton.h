#pragma once

#include "board/rules/Kinds.h"
#include "engine/ui/Text.h"

namespace simmer {

/// The button of one purchasable booster: it shows how many are owned, or a plus when none are.
class BuyBoosterButton : public Component {
 public:
  void UpdateAmount(int amount);

  BoosterType boosterType = BoosterType::HorizontalBomb;
  Ref<Node> amountGroup;
  Ref<Node> moreGroup;
  Ref<Text> amountText;

  SIMMER_BIND(Component, boosterType, amountGroup, moreGroup, amountText)
};

}  // namespace simmer
