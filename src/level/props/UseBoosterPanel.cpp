/*
 * Shows the armed prop's icon, name and instruction by switching a canvas group, and starts out
 * hidden. Hide undoes both ways of appearing and returns a lifted object.
 */
#include "level/props/UseBoosterPanel.h"

namespace simmer {

SIMMER_COMPONENT(UseBoosterPanel);

void UseBoosterPanel::Show(PropType type, Node* showObj) {
  if (showObj) lifted_.AddTemp(*showObj, *TempParent);
  for (size_t i = 0; i < Icons.size(); ++i) Icons[i]->SetActive(i == static_cast<size_t>(type));
  Tittle->SetText(InfoOf(type).name);
  Dir->SetText(InfoOf(type).instruction);
  ShowCanvasGroup(&GetNode());
}

void UseBoosterPanel::ShowAni() {
  constexpr float kFadeSeconds = 0.3f;
  tween::Fade(GetNode(), 1, kFadeSeconds).OnComplete([this] { ShowCanvasGroup(&GetNode()); });
}

void UseBoosterPanel::Hide() {
  lifted_.RecoverAllTemp();
  // A fade still running would otherwise complete later and show the panel again.
  GetNode().StopTweens();
  HideCanvasGroup(&GetNode());
}

void UseBoosterPanel::SetCancelClick(Action click) {
  // Earlier listeners go first, so a press runs only the latest action.
  CancelBtn->RemoveAllListeners();
  AddOverrideListen(*CancelBtn, std::move(click));
}

}  // namespace simmer
