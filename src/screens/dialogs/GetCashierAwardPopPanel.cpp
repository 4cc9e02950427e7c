#include "screens/dialogs/GetCashierAwardPopPanel.h"

namespace simmer {

SIMMER_COMPONENT(GetCashierAwardPopPanel);

void GetCashierAwardPopPanel::Start() {
  AddOverrideListen(*exitBtn_Button, [this] { Hide(); });
}

}  // namespace simmer
