/*
 * Wires the exit button to hide the panel; the get button is left to the opener.
 */
#include "rewards/envelope_table/HbPanel.h"

namespace simmer {

SIMMER_COMPONENT(HbPanel);

void HbPanel::Start() {
  AddOverrideListen(*exitBtn_Button, [this] { Hide(); });
}

}  // namespace simmer
