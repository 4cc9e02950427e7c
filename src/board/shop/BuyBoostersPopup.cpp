/*
 * Fills the purchase popup for the booster of the button that opened it. The button's type indexes
 * the wording, the pictures and the configured amount and price, so a single popup serves all the
 * boosters.
 */
#include "board/shop/BuyBoostersPopup.h"

#include "board/kit/KorvaneManager.h"
#include "engine/AppServices.h"

namespace simmer {
namespace {

struct Wording {
  const char* name;
  const char* description;
};

// Entries go by position, in the order of `BoosterType`. The nested braces open the map, its
// std::array and the plain array inside that.
constexpr BoosterMap<Wording> kWordings{{{
    {"Horizontal bomb", "Destroys all the blocks in the same row."},
    {"Vertical bomb", "Destroys all the blocks in the same column."},
    {"Dynamite", "Destroys all the adjacent blocks."},
    {"Color bomb", "Destroys all the blocks of the same random color."},
}}};

}  // namespace

SIMMER_COMPONENT(BuyBoostersPopup);

void BuyBoostersPopup::SetBooster(BuyBoosterButton& button) {
  buyButton = button;
  const BoosterType type = button.boosterType;
  // Built on each call because the sprites are members of the popup. The order must again follow
  // `BoosterType`.
  const BoosterMap<const Sprite*> pictures{
      {horizontalBombSprite, verticalBombSprite, dynamiteSprite, colorBombSprite}};
  boosterImage->SetSprite(pictures[type]);
  boosterNameText->SetText(kWordings[type].name);
  boosterDescriptionText->SetText(kWordings[type].description);

  const GameConfiguration& config = KorvaneManager::Instance().gameConfig;
  boosterAmountText->SetText("{}", config.ingameBoosterAmount[type]);
  boosterCostText->SetText("{}", config.ingameBoosterCost[type]);
  // Shows the coins as stored at this moment; the text does not follow later changes by itself.
  numCoinsText->SetText("{}", Prefs().GetInt("num_coins"));
}

}  // namespace simmer
