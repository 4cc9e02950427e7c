#include "ui/panels/UIBase.h"

#include "engine/fx/Animator.h"

namespace simmer {
namespace {

constexpr float kTransitionSeconds = 0.2f;
/// A panel's first child is its dimmer and its second the body that pops open.
constexpr int kBodyIndex = 1;

/// Every panel of the run, so that one hide cannot speak for the others.
struct Panels {
  std::vector<Ref<UIBase>> all;
  /// The frame in which popups last hid, and how opaque the most opaque of them was.
  std::int64_t hiddenFrame = -2;
  float hiddenAlpha = 0;
};

/// Whether a hide in `frame` is recent enough for a popup shown now to take over from it: the next panel of
/// a chain shows in the frame of the hide, or in the one after.
bool IsRecent(std::int64_t frame) { return frame >= App::Current().FrameCount() - 1; }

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
  shownFrame_ = App::Current().FrameCount();
  takenOver_ = 0;
  if (const Panels& panels = App::Current().Get<Panels>();
      type == UIType::PopUp && IsRecent(panels.hiddenFrame))
    TakeOver(panels.hiddenAlpha);
  PopIn();
}

void UIBase::TakeOver(float alpha) {
  // What covered the scene goes on covering it: this panel's dimmer starts where the other's was.
  takenOver_ = std::max(takenOver_, alpha);
  canvasGroup->alpha = std::max(canvasGroup->alpha, alpha);
}

void UIBase::PopIn() {
  transition_ = tween::Fade(GetNode(), 1, kTransitionSeconds);
  PlayBodyState("Open");
}

void UIBase::Hide() {
  ++openings_;
  if (type == UIType::PopUp && canvasGroup->alpha > 0 && canvasGroup->blocksRaycasts) {
    Panels& panels = App::Current().Get<Panels>();
    const float alpha = canvasGroup->alpha;
    panels.hiddenAlpha = IsRecent(panels.hiddenFrame) ? std::max(panels.hiddenAlpha, alpha) : alpha;
    panels.hiddenFrame = App::Current().FrameCount();
    // A popup that showed just before takes over as well.
    for (UIBase* panel : panels.all) {
      if (panel && panel != this && panel->type == UIType::PopUp && IsRecent(panel->shownFrame_) &&
          panel->CatchesTaps())
        panel->TakeOver(alpha);
    }
  }
  HideCanvasGroup(&GetNode());
  PlayBodyState("Close");
  transition_.Stop();
  transition_ = After(kTransitionSeconds, [this] { SetActive(false); });
}

bool UIBase::IsShowing() const {
  if (!GetNode().IsActive() || GetNode().IsDoomed()) return false;
  const CanvasGroup& group = GetNode().Group();
  return group.alpha > 0 || (group.blocksRaycasts && transition_.IsRunning());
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

std::function<bool()> UIBase::StillOpen() {
  if (!IsShowing()) return nullptr;
  return [self = Ref(this), opening = openings_] { return self && self->openings_ == opening; };
}

void UIBase::PlayBodyState(std::string_view state) const {
  if (GetNode().ChildCount() <= kBodyIndex) return;
  if (auto* animator = GetNode().Child(kBodyIndex).TryGet<Animator>()) animator->SetTrigger(state);
}

}  // namespace simmer
