#include "rewards/withdrawal/ExplainUI.h"

namespace simmer {
namespace {

/// What the frame leaves of the screen above and below it, for the top bar and the main buttons; the prefab
/// centres it between them.
constexpr float kAbove = 147;
constexpr float kBelow = 127;

}  // namespace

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
  Fit();
  View().ScrollTo(0);
  LateUpdate();
}

void ExplainUI::Fit() {
  Scenes().FlushLayout();
  const Node& view = View().GetNode();
  const float frame = Frame->Size().y;
  const float rules = Content->Size().y * Content->Scale().y;
  fittedTo_ = GetNode().Size().y;
  const float room = fittedTo_ - kAbove - kBelow;
  Frame->SetSize({Frame->Size().x, std::min(frame - view.Size().y + rules, room)});
  Scenes().FlushLayout();
}

void ExplainUI::LateUpdate() {
  if (GetNode().Size().y != fittedTo_) Fit();
  const ScrollView& view = View();
  const float most = view.MaxOffset();
  ScrollBar->SetActive(most > 0);
  // The fade thins out over the last of the way, so the last line ends clear of it.
  const float fadeHeight = Fade->Size().y;
  Fade->Get<Image>().color.a = most > 0 ? std::clamp((most - view.Offset()) / fadeHeight, 0.f, 1.f) : 0;
  if (most == 0) return;
  const float track = ScrollBar->Size().y;
  const float shown = view.GetNode().Size().y;
  const float thumb = std::max(track * shown / (shown + most), Thumb->Size().x * 3);
  Thumb->SetSize({Thumb->Size().x, thumb});
  Thumb->SetAnchoredPosition({0, -(track - thumb) * std::clamp(view.Progress(), 0.f, 1.f)});
}

}  // namespace simmer
