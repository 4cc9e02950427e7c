#include "ui/stack/MUIRoot.h"

#include "engine/input/InputState.h"
#include "ui/stack/UIPanelManager.h"

namespace simmer::UIFreame {

SIMMER_COMPONENT(MUIRoot);

namespace {

constexpr int kFrameRate = 60;

}  // namespace

void MUIRoot::Start() {
  App::Current().targetFrameRate = kFrameRate;
  UIPanelManager& panels = UIPanelManager::Instance();
  // The root of an earlier scene may be watching already, and one press must not pop twice.
  panels.StopJobs();
  panels.EveryFrame([&panels] {
    if (Input().KeyReleased(Key::Back)) panels.PopPanel();
  });
}

}  // namespace simmer::UIFreame
