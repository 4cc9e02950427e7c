#include "screens/dialogs/BackPanel.h"

namespace simmer {

SIMMER_COMPONENT(BackPanel);

void BackPanel::Start() {
  AddOverrideListen(*exitBtn, [this] { Hide(); });
}

}  // namespace simmer
