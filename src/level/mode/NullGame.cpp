#include "level/mode/NullGame.h"

#include "board/GameScene.h"
#include "engine/App.h"
#include "level/mode/MainGame.h"

namespace simmer {

SIMMER_COMPONENT(NullGame);

namespace {

struct NextPass {
  bool skipsEntry = false;
  /// The level that has taken its way out; empty again once its scene is gone.
  Ref<GameScene> leaving;
};

}  // namespace

// Two ways out of one level would each run the curtain, and the later one would drop the stages of the
// earlier and take its booking: a win's next level and the menu's exit together left an empty scene.
bool NullGame::TakeWayOut(WayOut way) {
  NextPass& pass = App::Current().Get<NextPass>();
  GameScene* level = GameScene::Existing();
  if (level && pass.leaving.Get() == level) return false;
  pass.leaving = level;
  pass.skipsEntry = way == WayOut::ToRestaurant;
  return true;
}

void NullGame::Start() {
  if (std::exchange(App::Current().Get<NextPass>().skipsEntry, false)) return;
  Pebblor::MainGame::Instance().EnterGame();
}

}  // namespace simmer
