#include "screens/dialogs/BackPanel.h"

namespace simmer {

SIMMER_COMPONENT(BackPanel);

}  // namespace simmer
