#pragma once

#include "board/kit/Popup.h"
#include "board/shop/BuyBoosterButton.h"
#include "engine/ui/Image.h"

namespace simmer {

/// Presents a booster that the player has none of, with its price in the kit's coins.
class BuyBoostersPopup : public Popup {
 public:
  void SetBooster(BuyBoosterButton& button);

  const Sprite* horizontalBombSprite = nullptr;
  const Sprite* verticalBombSprite = nullptr;
  const Sprite* dynamiteSprite = nullptr;
  const Sprite* colorBombSprite = nullptr;
  Ref<Text> boosterNameText;
  Ref<Text> boosterDescriptionText;
  Ref<Image> boosterImage;
  Ref<Text> boosterAmountText;
  Ref<Text> boosterCostText;
  Ref<Text> numCoinsText;
  /// The booster button that the popup was opened for.
  Ref<BuyBoosterButton> buyButton;

  SIMMER_BIND(Popup, horizontalBombSprite, verticalBombSprite, dynamiteSprite, colorBombSprite,
              boosterNameText, boosterDescriptionText, boosterImage, boosterAmountText, boosterCostText,
              numCoinsText)
};

}  // namespace simmer
