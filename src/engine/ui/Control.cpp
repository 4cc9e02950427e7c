/*
 * Turns presses and releases into a squeeze animation, pointer events and OnTap, and shows whether
 * the control is switched on. The squeeze is a tween owned by the control itself; the switched-off
 * look is either a sprite swap or a fade of the node's group.
 */
#include "engine/ui/Control.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace simmer {
namespace {

constexpr float kSmallestTouch = 88 / kPixelsPerUnit;
constexpr float kPressedScale = 0.93f;
constexpr float kPressSeconds = 0.06f;
constexpr float kReleaseSeconds = 0.18f;

/// Taps are handled one at a time, on the main thread.
Ref<Control> beingTapped;

}  // namespace

Control* Control::BeingTapped() { return beingTapped; }

void Control::Bind(Binder& binder) {
  ForEachField(binder, "interactable passThrough squeezes disabledAlpha disabledSprite", interactable_,
               passThrough, squeezes_, disabledAlpha_, disabledSprite_);
}

void Control::Awake() {
  if (!interactable_) ShowState();
}

void Control::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) ShowState();
}

void Control::ShowState() {
  Image* image = GetNode().TryGet<Image>();
  if (!image || !disabledSprite_) {
    GetNode().Group().alpha = interactable_ ? 1 : disabledAlpha_;
    return;
  }
  // Remembers the sprite to return to, but not while the disabled one shows, or switching on again
  // would bring back the disabled look.
  if (image->GetSprite() != disabledSprite_) normalSprite_ = image->GetSprite();
  if (normalSprite_) image->SetSprite(interactable_ ? normalSprite_ : disabledSprite_);
  for (Text* label : GetNode().GetAll<Text>()) label->muted = !interactable_;
}

bool Control::Covers(Vec2 world, const Affine& toWorld) const {
  const Rect rect = toWorld.Bounds(GetNode().LocalRect());
  // Divides the squeeze out, so that the touch area does not shrink under the finger during a
  // press.
  const Vec2 size = rect.Size() / GetNode().Squeeze();
  // Without this the minimum size below would make a collapsed control tappable.
  if (size.x == 0 || size.y == 0) return false;
  return Rect::Around(rect.Centre(), {std::max(size.x, kSmallestTouch), std::max(size.y, kSmallestTouch)})
      .Contains(world);
}

void Control::OnPress() {
  if (!interactable_) return;
  SqueezeTo(kPressedScale, kPressSeconds);
  onPointerDown();
}

void Control::OnRelease(bool tapped) {
  // Runs even for a control switched off during the press, which would otherwise stay squeezed.
  SqueezeTo(1, kReleaseSeconds);
  onPointerUp();
  // Checked after onPointerUp, whose listeners may have switched the control off.
  if (!tapped || !interactable_) return;
  // Puts back the outer control when OnTap returns or throws, so a tap handled within another's
  // listeners leaves the outer one in place.
  struct Handling {
    Ref<Control> outer;
    ~Handling() { beingTapped = outer; }
  } handling{std::exchange(beingTapped, this)};
  OnTap();
}

void Control::SqueezeTo(float factor, float seconds) {
  if (!squeezes_) return;
  // Press and release would otherwise drive the squeeze at the same time. The new tween starts
  // from the current squeeze, so a quick release does not jump.
  StopTweens();
  tween::Value(*this, GetNode().Squeeze(), factor, seconds, [this](float value) {
    GetNode().SetSqueeze(value);
  }).Eased(Ease::OutBack);
}

}  // namespace simmer
