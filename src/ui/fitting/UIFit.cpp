#include "ui/fitting/UIFit.h"

namespace simmer {

SIMMER_COMPONENT(UIFit);

namespace {

constexpr float kNotchHeight = 45;
constexpr float kTallRatio = 2;

/// Where a control stood before its first move.
struct DefaultPosition : Component {
  Vec2 anchored;
  Insets margins;
};

bool StretchesVertically(const Node& object) { return object.Anchors().Size().y > 0; }

}  // namespace

void UIFit::Start() {
  MUIFit(kNotchHeight, FitObjs);
  App::Current().OnScreenChanged.Subscribe(*this, [this] { MUIFit(kNotchHeight, FitObjs); });
}

void UIFit::MUIFit(float moveDis, std::span<const Ref<Node>> objects) {
  // A screen that is no longer tall takes back what moved while it was.
  const bool tall = ScreenSize().y / ScreenSize().x >= kTallRatio;
  if (!tall) moveDis = 0;
  for (const Ref<Node>& object : objects) {
    if (!object) continue;
    if (!object->TryGet<DefaultPosition>()) {
      if (!tall) continue;
      auto& first = object->Add<DefaultPosition>();
      first.anchored = object->AnchoredPosition();
      first.margins = object->Margins();
    }
    const DefaultPosition& first = object->Get<DefaultPosition>();
    if (StretchesVertically(*object)) {
      Insets margins = first.margins;
      margins.top += moveDis;
      object->SetMargins(margins);
    } else {
      object->SetAnchoredPosition(first.anchored - Vec2{0, moveDis});
    }
  }
}

}  // namespace simmer
