/*
 * Registers the panel as a component; its buttons are handled by LevelEntryWarning.
 */
#include "screens/dialogs/FoodMaxPanel.h"

namespace simmer {

SIMMER_COMPONENT(FoodMaxPanel);

}  // namespace simmer
