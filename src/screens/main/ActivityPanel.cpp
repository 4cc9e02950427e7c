#include "screens/main/ActivityPanel.h"

#include "ui/UIExtension.h"

namespace simmer {

SIMMER_COMPONENT(ActivityPanel);

void ActivityPanel::Start() {
  AddOverrideListen(*exitBtn, [this] { Hide(); });
}

}  // namespace simmer
