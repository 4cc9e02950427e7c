/*
 * Covers the screen with a mask for a moment and then runs an action: entering the playing level
 * at start, or LevelEntry's Reenter from EnterNullScense. Awake must have registered the instance
 * before Instance() is called.
 */
#include "level/mode/MainGame.h"

#include "foundation/MonoSingleton.h"
#include "level/entry/LevelEntry.h"
#include "restaurant/GameControlMgr.h"
#include "restaurant/MainGameMgr.h"
#include "ui/UIExtension.h"

namespace simmer::Pebblor {

SIMMER_COMPONENT(MainGame);

namespace {

constexpr float kCoverSeconds = 0.2f;

}  // namespace

MainGame& MainGame::Instance() { return *InstanceOf<MainGame>(); }

void MainGame::Awake() {
  InstanceOf<MainGame>() = this;
  // The mask starts hidden; CoverThen shows it when needed.
  HideCanvasGroup(*MaskCG);
}

void MainGame::Start() {
  CoverThen([this] { EnterGame(); });
}

void MainGame::EnterGame() {
  const int level = MainGameMgr::Instance().GetPlayingLevel();
  // Enter runs only if Prepare succeeds; otherwise the game exits the level mode.
  LevelEntry::Prepare(level) ? LevelEntry::Instance().Enter(level) : GameControlMgr::Instance().ExitGame();
}

void MainGame::EnterNullScense() { CoverThen(LevelEntry::Reenter); }

void MainGame::CoverThen(Action action) {
  ShowCanvasGroup(*MaskCG);
  // The delay leaves the mask up for 0.2 seconds; it is hidden again just before the action runs.
  After(kCoverSeconds, [this, action] {
    HideCanvasGroup(*MaskCG);
    action();
  });
}

}  // namespace simmer::Pebblor
