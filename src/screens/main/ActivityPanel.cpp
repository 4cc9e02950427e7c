/*
 * Registers the component, whose behaviour all comes from NoticePanel.
 */
#include "screens/main/ActivityPanel.h"

namespace simmer {

SIMMER_COMPONENT(ActivityPanel);

}  // namespace simmer
