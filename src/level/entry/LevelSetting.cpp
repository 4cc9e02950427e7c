/*
 * A press opens `ChangeLevelPanel`; the listener is added to the `Button` on this component's own
 * node.
 */
#include "level/entry/LevelSetting.h"

#include "level/entry/ChangeLevelPanel.h"
#include "ui/panels/UIManager.h"

namespace simmer {

SIMMER_COMPONENT(LevelSetting);

void LevelSetting::Start() {
  GetNode().Get<Button>().AddListener([] { UIManager::Instance().ShowPopUp<ChangeLevelPanel>(); });
}

}  // namespace simmer
