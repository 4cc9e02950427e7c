/*
 * Reads KorvaneManager's last selected level once, at start, so a later change of it doesn't reach
 * the text.
 */
#include "level/hud/GameScense_Level.h"

#include "board/kit/KorvaneManager.h"
#include "engine/ui/Text.h"

namespace simmer {

SIMMER_COMPONENT(GameScense_Level);

void GameScense_Level::Start() {
  GetNode().Get<Text>().SetText("{}", KorvaneManager::Instance().lastSelectedLevel);
}

}  // namespace simmer
