#include "screens/dialogs/GetCashierAwardPopPanel.h"

namespace simmer {

SIMMER_COMPONENT(GetCashierAwardPopPanel);

}  // namespace simmer
