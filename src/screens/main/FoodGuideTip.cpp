/*
 * Checks every ten seconds whether to point the finger at this node. A running level, another
 * panel, or food of at least UI_Food::kLowFood skips that turn.
 */
#include "screens/main/FoodGuideTip.h"

#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "screens/main/UI_Food.h"
#include "ui/tips/ShowFingerManager.h"

namespace simmer {

SIMMER_COMPONENT(FoodGuideTip);

void FoodGuideTip::Start() {
  constexpr float kInterval = 10;
  Every(kInterval, [this] {
    const MainGameMgr& restaurant = MainGameMgr::Instance();
    if (restaurant.IsRunningGameScense.Get() || !restaurant.isOnlyShowMainPanel) return;
    if (GameDate::Instance().GetFood() < UI_Food::kLowFood)
      ShowFingerManager::Instance().ShowFinger(&GetNode());
  });
}

}  // namespace simmer
