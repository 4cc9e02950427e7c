#include "level/props/UseBoosterPanel.h"

namespace simmer {

SIMMER_COMPONENT(UseBoosterPanel);

void UseBoosterPanel::Show(PropType type) {
  for (size_t i = 0; i < Icons.size(); ++i) Icons[i]->SetActive(i == static_cast<size_t>(type));
  Tittle->SetText(InfoOf(type).name);
  Dir->SetText(InfoOf(type).instruction);
  ShowCanvasGroup(&GetNode());
}

void UseBoosterPanel::SetCancelClick(Action click) {
  CancelBtn->RemoveAllListeners();
  AddOverrideListen(*CancelBtn, std::move(click));
}

}  // namespace simmer
