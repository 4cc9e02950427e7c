/*
 * Chooses the sprite once, at start, from MainGameMgr's number of goals.
 */
#include "level/hud/GameTargetBgSetting.h"

#include "restaurant/MainGameMgr.h"

namespace simmer {

SIMMER_COMPONENT(GameTargetBgSetting);

void GameTargetBgSetting::Start() {
  // With three sprites, 0 goals take the first and 5 take the third. AllSprits needs at least one
  // entry, as the clamp's upper bound may not fall below 1.
  const int goals = std::clamp(MainGameMgr::Instance().GameTargets, 1, static_cast<int>(AllSprits.size()));
  Image_->SetSprite(AllSprits[goals - 1]);
}

}  // namespace simmer
