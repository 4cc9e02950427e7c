/*
 * Ties the go button to whether levels are open, and refreshes it when that changes.
 */
#include "screens/dialogs/GetFoodPanel.h"

#include "restaurant/MainGameMgr.h"

namespace simmer {

SIMMER_COMPONENT(GetFoodPanel);

void GetFoodPanel::Start() {
  // The base Start wires the buttons; without this call they would not respond.
  FoodOfferPanel::Start();
  MainGameMgr::Instance().LevelIsOpen.Subscribe(*this, [this](bool) { RefreshGoButton(); });
}

bool GetFoodPanel::OffersLevel() const { return MainGameMgr::Instance().LevelIsOpen.Get(); }

}  // namespace simmer
