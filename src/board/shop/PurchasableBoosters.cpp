/*
 * Keeps the player's stock of hand-placed boosters in the preferences and spends it on the board.
 * Awake wires the buttons, and SetPurchasableBoostersData refreshes them from the level and the
 * saved counts. A press either arms the booster, which puts the scene's taps into booster mode, or
 * opens the shop popup; Place then handles the armed press and ends that mode.
 */
#include "board/shop/PurchasableBoosters.h"

#include "board/GameScene.h"
#include "board/shop/BuyBoostersPopup.h"
#include "engine/AppServices.h"
#include "engine/core/Log.h"

namespace simmer {
namespace {

// The key carries the numeric value of the booster type, so renumbering the enum would hand saved
// counts to other boosters.
std::string CountKey(const BuyBoosterButton& button) {
  return fmt::format("num_boosters_{}", static_cast<int>(button.boosterType));
}

int Owned(const BuyBoosterButton& button) { return Prefs().GetInt(CountKey(button)); }

}  // namespace

SIMMER_COMPONENT(PurchasableBoosters);

void PurchasableBoosters::Awake() {
  for (BuyBoosterButton* button : buttons) {
    button->GetNode().Get<Button>().AddListener([this, button] { OnBoosterButtonPressed(*button); });
  }
}

void PurchasableBoosters::SetPurchasableBoostersData() {
  Log("SetPurchasableBoostersData");
  for (BuyBoosterButton* button : buttons) {
    button->SetActive(GameScene::Instance().level.availableBoosters[button->boosterType]);
    button->UpdateAmount(Owned(*button));
  }
}

void PurchasableBoosters::OnBoosterButtonPressed(BuyBoosterButton& button) {
  GameScene& scene = GameScene::Instance();
  // Presses are ignored while the scene is awarding boosters, so neither the popup nor booster
  // mode can start in between.
  if (scene.currentlyAwardingBoosters) return;
  if (Owned(button) != 0) return EnableBoosterMode(button);
  scene.OpenPopup<BuyBoostersPopup>("Popups/BuyBoostersPopup",
                                    [&](BuyBoostersPopup& popup) { popup.SetBooster(button); });
}

void PurchasableBoosters::EnableBoosterMode(BuyBoosterButton& button) {
  currentBoosterButton_ = button;
  GameScene::Instance().taps.boosterMode = true;
  GameScene::Instance().FadeInInGameBoosterOverlay();
}

void PurchasableBoosters::Place(int cell) {
  GameScene& scene = GameScene::Instance();
  if (cell != rules::kNoCell) {
    // Anything but a colour block may be owed to a goal, and would vanish uncounted.
    const rules::Grid& cells = scene.Rules().Cells();
    // An unsuitable cell costs nothing and leaves the mode on, so the player can press another
    // one.
    if (cells.HasIce(cell) || !cells[cell].IsColorBlock()) return;
    BuyBoosterButton& button = *currentBoosterButton_;
    scene.Show(scene.Rules().CreateBooster(button.boosterType, cell));
    // One is taken after the booster is created: a stock of 3 is saved as 2, and the label is read
    // back from that. A press that hit no piece skips this block and just disarms.
    Prefs().SetInt(CountKey(button), Owned(button) - 1);
    button.UpdateAmount(Owned(button));
  }
  scene.taps.boosterMode = false;
  scene.FadeOutInGameBoosterOverlay();
}

}  // namespace simmer
