/*
 * Registers the panel as a component; its closing button comes from NoticePanel.
 */
#include "screens/dialogs/FoodNotEnoughPopPanel.h"

namespace simmer {

SIMMER_COMPONENT(FoodNotEnoughPopPanel);

}  // namespace simmer
