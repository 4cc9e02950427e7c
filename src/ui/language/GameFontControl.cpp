/*
 * Takes the address of the game's font on waking and, from its start on, has the list of texts
 * rebuilt twice a second.
 */
#include "ui/language/GameFontControl.h"

#include "engine/gfx/Assets.h"
#include "engine/scene/Stage.h"

namespace simmer {

SIMMER_COMPONENT(GameFontControl);

namespace {

constexpr float kPassInterval = 0.5f;

}  // namespace

void GameFontControl::Awake() { GameFond = &GameFont(); }

void GameFontControl::Start() {
  Every(kPassInterval, [this] {
    const std::vector<Text*> texts = Scenes().FindAll<Text>();
    gameAllText.assign(texts.begin(), texts.end());
  });
}

}  // namespace simmer
