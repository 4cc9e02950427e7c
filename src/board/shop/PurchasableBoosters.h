#pragma once

#include "board/shop/BuyBoosterButton.h"

namespace simmer {

/// The row of buttons for boosters that the player owns and places by hand, in levels that offer them.
class PurchasableBoosters : public Component {
 public:
  /// Shows the buttons that the level offers, with their counts.
  void SetPurchasableBoostersData();
  /// Arms the button's booster, or offers it for sale when none is owned.
  void OnBoosterButtonPressed(BuyBoosterButton& button);
  void EnableBoosterMode(BuyBoosterButton& button);
  /// Takes the press of an armed booster; `cell` is `rules::kNoCell` when it hit no piece.
  void Place(int cell);

  std::vector<Ref<BuyBoosterButton>> buttons;

  SIMMER_BIND(Component, buttons)

 private:
  void Awake() override;

  Ref<BuyBoosterButton> currentBoosterButton_;
};

}  // namespace simmer
