#include "rewards/withdrawal/ExplainUI.h"

namespace simmer {

SIMMER_COMPONENT(ExplainUI);

void ExplainUI::Start() {
  AddOverrideListen(*btnSure, [this] { Hide(); });
}

void ExplainUI::EnterPanelUpdate(const std::vector<std::string>& texts) {
  for (Node* row : Content->Children()) row->SetActive(false);
  for (int i = 0; i < std::ssize(texts); ++i) {
    Node& row = i < Content->ChildCount() ? Content->Child(i) : Content->Child(0).Clone();
    row.SetActive(true);
    row.Get<Text>().SetText(texts[i]);
  }
  if (auto* view = Content->InAncestors<ScrollView>()) view->ScrollTo(0);
}

}  // namespace simmer
