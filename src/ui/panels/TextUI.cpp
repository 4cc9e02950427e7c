/*
 * Registers two component types that add no behaviour of their own.
 */
#include "ui/panels/TextUI.h"

namespace simmer {

SIMMER_COMPONENT(TextUI);
SIMMER_COMPONENT(UI);

}  // namespace simmer
