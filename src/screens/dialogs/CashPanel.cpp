#include "screens/dialogs/CashPanel.h"

namespace simmer {

SIMMER_COMPONENT(CashPanel);

}  // namespace simmer
