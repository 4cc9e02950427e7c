/*
 * Finds the target under a press through the Compositor, holds it while the pointer is down, and
 * ends it as a tap or hands over to a drag. Between calls at most one of pressed_ and dragged_ is
 * set, and Finish clears both.
 */
#include "engine/input/PointerRouter.h"

#include "engine/scene/Compositor.h"

namespace simmer {
namespace {

/// In world units: a finger always wobbles a little.
constexpr float kDragThreshold = 0.14f;

std::optional<Compositor::Entry> HitAt(Vec2 screen, std::optional<int> seenAt = {}) {
  return App::Current().Get<Compositor>().TargetAt(screen, seenAt);
}

/// The nearest target from `node` upwards that `accepts`.
template <class Accepts>
PointerTarget* Bubble(Node* node, Accepts accepts) {
  for (; node; node = node->Parent()) {
    if (auto* target = node->TryGet<PointerTarget>(); target && accepts(*target)) return target;
  }
  return nullptr;
}

}  // namespace

void PointerRouter::Press(Vec2 screen, std::optional<int> seenAt) {
  Cancel();
  const auto hit = HitAt(screen, seenAt);
  PointerTarget* target = hit ? &hit->node->Get<PointerTarget>() : nullptr;
  caught_ = target != nullptr;
  swallowed_ = target && target->SwallowsPress();
  // A target that is not interactable still counts as caught, but gets no OnPress.
  if (!target || !hit->interactable) return;
  pressed_ = target;
  camera_ = hit->camera;
  last_ = screen;
  target->OnPress();
}

void PointerRouter::Move(Vec2 screen) {
  if (!camera_) return;
  // Until a drag begins last_ stays at the press, so small moves add up: three of 0.05 one way
  // make 0.15, which passes the threshold, and the first OnDrag gets all of it.
  const Vec2 moved = camera_->ScreenToWorld(screen) - camera_->ScreenToWorld(last_);
  if (pressed_ && moved.Length() > kDragThreshold) OfferDrag(moved);
  if (!dragged_) return;
  dragged_->OnDrag(moved);
  last_ = screen;
}

void PointerRouter::OfferDrag(Vec2 worldDirection) {
  dragged_ = Bubble(&pressed_->GetNode(), [&](PointerTarget& t) { return t.BeginDrag(worldDirection); });
  if (dragged_) std::exchange(pressed_, nullptr)->OnRelease(false);
}

void PointerRouter::Release(Vec2 screen, std::optional<int> seenAt) {
  const auto hit = pressed_ ? HitAt(screen, seenAt) : std::nullopt;
  Finish(hit && hit->interactable && hit->node == &pressed_->GetNode());
}

void PointerRouter::Finish(bool tapped) {
  // Each target is forgotten before it is told, so a handler that leads back to Cancel does not
  // end it twice.
  camera_ = nullptr;
  if (PointerTarget* dragged = std::exchange(dragged_, nullptr)) dragged->EndDrag();
  if (PointerTarget* pressed = std::exchange(pressed_, nullptr)) pressed->OnRelease(tapped);
}

void PointerRouter::Wheel(Vec2 screen, float notches) {
  const auto hit = HitAt(screen);
  if (hit && hit->interactable) Bubble(hit->node, [&](PointerTarget& t) { return t.OnWheel(notches); });
}

}  // namespace simmer
