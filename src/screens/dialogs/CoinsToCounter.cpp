/*
 * Looks the main panel up by name and sends five coins to its CoinIcon node; without that panel
 * nothing flies.
 */
#include "screens/dialogs/CoinsToCounter.h"

#include "screens/fly/CoinFly.h"
#include "ui/panels/UIManager.h"

namespace simmer {

void FlyCoinsToCounter(Vec2 from) {
  constexpr int kCoins = 5;
  const UIBase* mainPanel = UIManager::Instance().Find("MainPanel");
  if (mainPanel) CoinFly::Instance().Play(kCoins, from, mainPanel->GetNode().At("CoinIcon").Position());
}

}  // namespace simmer
