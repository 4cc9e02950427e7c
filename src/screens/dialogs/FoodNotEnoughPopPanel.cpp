#include "screens/dialogs/FoodNotEnoughPopPanel.h"

namespace simmer {

SIMMER_COMPONENT(FoodNotEnoughPopPanel);

void FoodNotEnoughPopPanel::Start() {
  AddOverrideListen(*exitBtn_Button, [this] { Hide(); });
}

}  // namespace simmer
