#include "restaurant/taps/FoodBoxListentr.h"

#include "bridge/analytics/UmengDisMgr.h"
#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/manager/FoodOffers.h"
#include "screens/guide/GuideMgr.h"
#include "ui/tips/ShowPublicTip.h"

namespace simmer {

SIMMER_COMPONENT(FoodBoxListentr);

void FoodBoxListentr::ClickThis() {
  if (!GuideMgr::Instance().IsComtetAllGuide() || !MainGameMgr::Instance().isOnlyShowMainPanel) return;
  UmengDisMgr::Instance().CountOnNumber("food_icon");
  if (GameDate::Instance().FoodIsMax()) return ShowPublicTip::Instance().Show("食材已满");
  FoodOffers::FromFoodBox();
}

}  // namespace simmer
