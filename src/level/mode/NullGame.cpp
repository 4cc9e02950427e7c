#include "level/mode/NullGame.h"

#include "engine/App.h"
#include "level/mode/MainGame.h"

namespace simmer {

SIMMER_COMPONENT(NullGame);

namespace {

struct NextPass {
  bool skipsEntry = false;
};

}  // namespace

void NullGame::SkipNextEntry() { App::Current().Get<NextPass>().skipsEntry = true; }

void NullGame::Start() {
  if (std::exchange(App::Current().Get<NextPass>().skipsEntry, false)) return;
  Pebblor::MainGame::Instance().EnterGame();
}

}  // namespace simmer
