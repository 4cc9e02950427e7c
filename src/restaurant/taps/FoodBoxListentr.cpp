/*
 * Passes a tap on to the food offers only when the guides are complete and the main panel alone is
 * showing.
 */
#include "restaurant/taps/FoodBoxListentr.h"

#include "restaurant/MainGameMgr.h"
#include "restaurant/manager/FoodOffers.h"
#include "screens/guide/GuideMgr.h"

namespace simmer {

SIMMER_COMPONENT(FoodBoxListentr);

void FoodBoxListentr::ClickThis() {
  if (!GuideMgr::Instance().IsComtetAllGuide() || !MainGameMgr::Instance().isOnlyShowMainPanel) return;
  FoodOffers::FromFoodBox();
}

}  // namespace simmer
