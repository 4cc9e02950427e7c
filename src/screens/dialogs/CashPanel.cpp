#include "screens/dialogs/CashPanel.h"

namespace simmer {

SIMMER_COMPONENT(CashPanel);

void CashPanel::Start() {
  AddOverrideListen(*exitBtn, [this] { Hide(); });
}

}  // namespace simmer
