#include "ui/fitting/UIFit.h"

namespace simmer {

SIMMER_COMPONENT(UIFit);

namespace {

constexpr float kNotchHeight = 45;
constexpr float kTallRatio = 2;

/// Where a control stood before its first move.
struct DefaultPosition : Component {
  Vec2 anchored;
};

}  // namespace

void UIFit::Start() { MUIFit(kNotchHeight, FitObjs); }

void UIFit::MUIFit(float moveDis, std::span<const Ref<Node>> objects) {
  if (ScreenSize().y / ScreenSize().x < kTallRatio) return;
  for (const Ref<Node>& object : objects) {
    if (!object->TryGet<DefaultPosition>())
      object->Add<DefaultPosition>().anchored = object->AnchoredPosition();
    object->SetAnchoredPosition(object->Get<DefaultPosition>().anchored - Vec2{0, moveDis});
  }
}

}  // namespace simmer
