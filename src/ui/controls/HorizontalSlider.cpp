/*
 * Keeps one item on each scrolling slot and settles the carousel on a chosen one. Each frame
 * Update picks the nearest slot, unless Choose has fixed one, and ArrangeItems moves and scales
 * the items to match. Once the pointer is up and scrolling has slowed, Glide runs and automatic
 * picking resumes.
 */
#include "ui/controls/HorizontalSlider.h"

#include "engine/core/Error.h"
#include "engine/input/InputState.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"

namespace simmer {

SIMMER_COMPONENT(HorizontalSlider);

namespace {

constexpr float kHideScale = 0.75f;
constexpr float kScaleSeconds = 0.2f;
constexpr float kGlideSeconds = 0.3f;
constexpr float kSettledSpeed = 100;

}  // namespace

void HorizontalSlider::Awake() {
  // Update indexes both lists by the same slot, so the component is disabled before the throw.
  if (mItems.empty() || mItems.size() != mRecttrans.size()) {
    SetEnabled(false);
    throw EngineError("{}: a carousel needs one item for each slot", GetNode().Path());
  }
  for (int slot = 0; slot < std::ssize(mRecttrans); ++slot) {
    mRecttrans[slot]->GetOrAdd<Button>().AddListener([this, slot] { Choose(slot); });
  }
}

void HorizontalSlider::SetShowDays(int day) {
  Choose(std::clamp(day, 1, static_cast<int>(mRecttrans.size())) - 1);
  // No pointer is released here, so the flag that lets Update glide is set by hand.
  IsMouseUp = true;
}

void HorizontalSlider::Choose(int slot) {
  // Holds the choice against NearestSlot until the glide starts.
  IsAutoCheck = false;
  showing_ = slot;
}

void HorizontalSlider::Update() {
  if (Input().Released()) IsMouseUp = true;
  // A press and release within one frame still counts as up.
  if (Input().Pressed()) IsMouseUp = Input().Released();
  if (IsAutoCheck) showing_ = NearestSlot();
  ArrangeItems();
  if (!IsMouseUp || std::abs(mScrollRect->velocity) >= kSettledSpeed) return;
  IsAutoCheck = true;
  IsMouseUp = false;
  Glide();
}

int HorizontalSlider::NearestSlot() const {
  const auto distance = [this](const Ref<Node>& slot) {
    return Distance(slot->Position(), ShowPos->Position());
  };
  return static_cast<int>(std::ranges::min_element(mRecttrans, {}, distance) - mRecttrans.begin());
}

void HorizontalSlider::ArrangeItems() {
  // arrangedFor_ starts empty, so the first frame counts as a change.
  const bool changed = std::exchange(arrangedFor_, showing_) != showing_;
  for (int slot = 0; slot < std::ssize(mItems); ++slot) {
    Node& item = *mItems[slot];
    item.SetPosition(mRecttrans[slot]->Position());
    // An item scaled to zero stays hidden until its slot is chosen.
    if (!changed || (slot != showing_ && item.Scale().x <= 0)) continue;
    item.StopTweens();
    tween::Scale(item, slot == showing_ ? 1 : kHideScale, kScaleSeconds);
  }
  if (changed) mItems[showing_]->BringToFront();
}

void HorizontalSlider::Glide() {
  // Slots are taken to be equally wide: slot 2 at a width of 300 scrolls to 600.
  const float offset = mRecttrans[showing_]->Size().x * static_cast<float>(showing_);
  mScrollRect->inertia = false;
  glide_.Stop();
  glide_ = tween::Value(*this, mScrollRect->Offset(), offset, kGlideSeconds,
                        [this](float now) { mScrollRect->ScrollTo(now); })
               .Eased(Ease::OutBack)
               .OnComplete([this] {
                 mScrollRect->inertia = true;
                 // Calls a copy, so the handler may replace NowShowItem.
                 if (const auto notify = NowShowItem) notify(*mItems[showing_]);
               });
}

}  // namespace simmer
