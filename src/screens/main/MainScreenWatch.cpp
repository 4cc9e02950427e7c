/*
 * Checks once a second whether another panel is showing and stores the answer in MainGameMgr. When
 * none is, a pending guide goes first, and only then may the schedule panel and the food shortage
 * panel come up.
 */
#include "screens/main/MainScreenWatch.h"

#include <algorithm>

#include "engine/scene/CanvasGroup.h"
#include "foundation/GameVersionControl.h"
#include "restaurant/MainGameMgr.h"
#include "screens/guide/GuideMgr.h"
#include "ui/panels/UIManager.h"

namespace simmer {

SIMMER_COMPONENT(MainScreenWatch);

void MainScreenWatch::Start() {
  Every(1, [this] { Check(); });
}

bool MainScreenWatch::StandsAlone() const {
  return std::ranges::none_of(UIManager::Instance().allUIs(), [this](const UIBase* panel) {
    // This component's own node is skipped, or the main screen itself would count as another
    // panel.
    return &panel->GetNode() != &GetNode() && panel->IsShowing();
  });
}

void MainScreenWatch::Check() {
  MainGameMgr& restaurant = MainGameMgr::Instance();
  restaurant.isOnlyShowMainPanel = StandsAlone();
  // The flag above is written before this return, so it stays current in every variant and during
  // a level.
  if (!restaurant.isOnlyShowMainPanel || GuideMgr::Instance().OfferNextGuide()) return;
  // Hidden behind a level the main screen stands alone too; its prompts wait for the restaurant.
  if (GameVersionControl::VersionIndex() != 1 || restaurant.IsRunningGameScense.Get()) return;

  restaurant.CheckAutoShowGameSchdulePanel();
  if (restaurant.GameFoodState.Get() == MainGameMgr::FoodState::No && restaurant.isCanShowFoodPanel) {
    restaurant.ShowFoodNotEnoughPanel();
  }
}

}  // namespace simmer
