/*
 * Runs the chosen action first and then hides, whichever button was pressed.
 */
#include "screens/dialogs/GukeMaxPanel.h"

namespace simmer {

SIMMER_COMPONENT(GukeMaxPanel);

void GukeMaxPanel::Choose(const Action& action) {
  LevelEntryWarning::Choose(action);
  Hide();
}

}  // namespace simmer
