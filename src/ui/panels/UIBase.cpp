#include "ui/panels/UIBase.h"

#include "engine/fx/Animator.h"
#include "ui/UIHooks.h"

namespace simmer {
namespace {

constexpr float kTransitionSeconds = 0.2f;
/// A panel's first child is its dimmer and its second the body that pops open.
constexpr int kBodyIndex = 1;

}  // namespace

bool ParseValue(std::string_view text, UIType& type) {
  return ParseChoice(text, type, {"Normal", "Fixed", "PopUp", "None"});
}

void UIBase::Awake() {
  canvasGroup = GetNode().Group();
  canvasGroup->alpha = 0;
}

void UIBase::Show() {
  SetActive(true);
  transition_.Stop();
  transition_ = tween::Fade(GetNode(), 1, kTransitionSeconds);
  canvasGroup->interactable = canvasGroup->blocksRaycasts = true;
  PlayBodyState("Open");
  UIHooks::Instance().blockBoardTaps(true);
}

void UIBase::Hide() {
  HideCanvasGroup(&GetNode());
  PlayBodyState("Close");
  transition_.Stop();
  transition_ = After(kTransitionSeconds, [this] { SetActive(false); });
  UIHooks::Instance().blockBoardTaps(false);
}

bool UIBase::IsShowing() const {
  if (!GetNode().IsActive() || GetNode().IsDoomed()) return false;
  const CanvasGroup& group = GetNode().Group();
  return group.alpha > 0 || (group.blocksRaycasts && transition_.IsRunning());
}

void UIBase::PlayBodyState(std::string_view state) const {
  if (GetNode().ChildCount() <= kBodyIndex) return;
  if (auto* animator = GetNode().Child(kBodyIndex).TryGet<Animator>()) animator->SetTrigger(state);
}

}  // namespace simmer
