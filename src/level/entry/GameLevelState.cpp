/*
 * Follows `LevelIsOpen` and switches both areas together, so each report leaves one active and one
 * inactive.
 */
#include "level/entry/GameLevelState.h"

#include "restaurant/MainGameMgr.h"

namespace simmer {

SIMMER_COMPONENT(GameLevelState);

void GameLevelState::Start() {
  MainGameMgr::Instance().LevelIsOpen.Subscribe(*this, [this](bool isOpen) {
    FoodArea->SetActive(!isOpen);
    LevelArea->SetActive(isOpen);
  });
}

}  // namespace simmer
