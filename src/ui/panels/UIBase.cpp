#include "ui/panels/UIBase.h"

#include "engine/fx/Animator.h"
#include "engine/scene/Unveiling.h"
#include "engine/ui/Control.h"

namespace simmer {
namespace {

constexpr float kTransitionSeconds = 0.2f;
/// A panel's first child is its dimmer and its second the body that pops open.
constexpr int kBodyIndex = 1;

/// Every panel of the run, so that one hide cannot speak for the others.
struct Panels {
  std::vector<Ref<UIBase>> all;
};

}  // namespace

bool ParseValue(std::string_view text, UIType& type) {
  return ParseChoice(text, type, {"Normal", "Fixed", "PopUp", "None"});
}

void UIBase::Awake() {
  auto& all = App::Current().Get<Panels>().all;
  std::erase(all, nullptr);
  all.push_back(this);
  canvasGroup = GetNode().Group();
  canvasGroup->alpha = 0;
}

void UIBase::Show() {
  ++openings_;
  SetActive(true);
  transition_.Stop();
  canvasGroup->interactable = canvasGroup->blocksRaycasts = true;
  if (canvasGroup->alpha > 0) return PopIn();
  // Out of sight, it is held back until its pictures are read, so that it pops in whole and on time. Those
  // are read as its body opens, small at first.
  PlayBodyState("Open");
  App::Current().Get<Unveiling>().Hold(GetNode(), [this] { PopIn(); });
}

void UIBase::PopIn() {
  transition_ = tween::Fade(GetNode(), 1, kTransitionSeconds);
  PlayBodyState("Open");
}

bool UIBase::IsHeldBack() const { return App::Current().Get<Unveiling>().IsHeld(GetNode()); }

void UIBase::Hide() {
  ++openings_;
  App::Current().Get<Unveiling>().Drop(GetNode());
  HideCanvasGroup(&GetNode());
  PlayBodyState("Close");
  transition_.Stop();
  transition_ = After(kTransitionSeconds, [this] { SetActive(false); });
}

bool UIBase::IsShowing() const {
  if (!GetNode().IsActive() || GetNode().IsDoomed()) return false;
  const CanvasGroup& group = GetNode().Group();
  return group.alpha > 0 || (group.blocksRaycasts && (transition_.IsRunning() || IsHeldBack()));
}

bool UIBase::CatchesTaps() const {
  if (!GetNode().IsActive() || GetNode().IsDoomed()) return false;
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    if (const auto* group = node->TryGet<CanvasGroup>(); group && !group->blocksRaycasts) return false;
  }
  return true;
}

bool UIBase::AnyCatchesTaps() {
  return std::ranges::any_of(App::Current().Get<Panels>().all,
                             [](const UIBase* panel) { return panel && panel->CatchesTaps(); });
}

UIBase* UIBase::Tapped() {
  const Control* control = Control::BeingTapped();
  for (const Node* node = control ? &control->GetNode() : nullptr; node; node = node->Parent()) {
    if (auto* panel = node->TryGet<UIBase>()) return panel->IsShowing() ? panel : nullptr;
  }
  return nullptr;
}

std::function<bool()> UIBase::StillOpen() {
  return [self = Ref(this), opening = openings_] { return self && self->openings_ == opening; };
}

void UIBase::PlayBodyState(std::string_view state) const {
  if (GetNode().ChildCount() <= kBodyIndex) return;
  if (auto* animator = GetNode().Child(kBodyIndex).TryGet<Animator>()) animator->SetTrigger(state);
}

}  // namespace simmer
