#include "screens/main/MainScreenWatch.h"

#include <algorithm>

#include "engine/scene/CanvasGroup.h"
#include "restaurant/MainGameMgr.h"
#include "ui/panels/UIManager.h"

namespace simmer {

SIMMER_COMPONENT(MainScreenWatch);

void MainScreenWatch::Start() {
  Every(1, [this] { Check(); });
}

bool MainScreenWatch::StandsAlone() const {
  return std::ranges::none_of(UIManager::Instance().allUIs(), [this](const UIBase* panel) {
    return &panel->GetNode() != &GetNode() && panel->IsShowing();
  });
}

void MainScreenWatch::Check() { MainGameMgr::Instance().isOnlyShowMainPanel = StandsAlone(); }

}  // namespace simmer
