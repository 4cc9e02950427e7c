/*
 * Moves the content by a single offset, which drags, the wheel, coasting and ScrollTo change.
 * Drags and coasting may carry it past an end, and Coast pulls it back; ScrollTo clamps it at
 * once. LateUpdate compares the offset with the last frame's, both to measure the drag's speed and
 * to decide whether Layout must place the content again.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Stage.h"

namespace simmer {
namespace {

// The kept fractions are per second: a coast at 1000 pixels a second is down to 100 one second
// later.
constexpr float kSpeedKeptPerSecond = 0.1f;
constexpr float kOvershootKeptPerSecond = 1e-6f;
constexpr float kOvershootDrag = 0.35f;
constexpr float kVelocitySmoothing = 0.4f;
constexpr float kRestingSpeed = 8;
constexpr float kPixelsPerNotch = 90;

}  // namespace

SIMMER_ELEMENT(ScrollView, "scroll");

void ScrollView::Bind(Binder& binder) {
  binder("horizontal", horizontal);
  binder("inertia", inertia);
  if (GetNode().ChildCount() == 0) binder.attributes.element.Fail("a scroll view needs content");
  GetNode().clips = true;
  OnChildrenChanged();
}

float ScrollView::MaxOffset() const {
  // Content 1000 high at a scale of 0.5 in a view 300 high can scroll 200.
  const Vec2 spare = Content().Size() * Content().Scale() - GetNode().Size();
  return std::max(horizontal ? spare.x : spare.y, 0.f);
}

float ScrollView::Progress() const { return MaxOffset() > 0 ? offset_ / MaxOffset() : 0; }

void ScrollView::ScrollTo(float offset) {
  // Brings pending layouts up to date first, since MaxOffset depends on the content's size.
  Scenes().FlushLayout();
  lastOffset_ = offset_ = std::clamp(offset, 0.f, MaxOffset());
  velocity = 0;
  Layout();
}

void ScrollView::Reveal(const Node& node) {
  Scenes().FlushLayout();
  const Rect item = GetNode().ToWorld().Inverse().Bounds(node.WorldRect());
  const Rect view = GetNode().LocalRect();
  // Distances from the view's two edges, positive towards the far end. An item 100 high whose
  // bottom lies 40 below a view 300 high gives 40 and 240, so it scrolls by 40. Opposite signs
  // mean that the item is in view or covers it, and nothing moves.
  const auto [start, end] = std::minmax({Along(item.min - view.min), Along(item.max - view.max)});
  if (start > 0 || end < 0) ScrollTo(offset_ + (start > 0 ? start : end));
}

bool ScrollView::BeginDrag(Vec2 worldDirection) {
  // A drag across the axis is refused, as is one with nothing to scroll; an exact diagonal counts
  // as vertical.
  if (horizontal != (std::abs(worldDirection.x) > std::abs(worldDirection.y)) || MaxOffset() == 0)
    return false;
  dragging_ = true;
  onBeginDrag();
  return true;
}

void ScrollView::OnDrag(Vec2 worldDelta) {
  // Content follows the pointer: in a vertical view, 50 up gives -50 along the axis and so adds 50
  // to the offset.
  offset_ -=
      Along(GetNode().ToWorld().Inverse().Vector(worldDelta)) * (Overshoot() == 0 ? 1 : kOvershootDrag);
}

void ScrollView::EndDrag() {
  dragging_ = false;
  onEndDrag();
}

bool ScrollView::OnWheel(float notches) {
  ScrollTo(offset_ - notches * kPixelsPerNotch);
  return MaxOffset() > 0;
}

void ScrollView::Coast(float seconds) {
  if (!inertia || std::abs(velocity) < kRestingSpeed) velocity = 0;
  offset_ += velocity * seconds;
  const float overshoot = Overshoot();
  velocity *= std::pow(overshoot == 0 ? kSpeedKeptPerSecond : kOvershootKeptPerSecond, seconds);
  // The power makes the spring independent of the frame rate: by itself it leaves a thousandth of
  // the overshoot after half a second. The last pixel is dropped at once, so that the motion ends.
  offset_ -=
      std::abs(overshoot) < 1 ? overshoot : overshoot * (1 - std::pow(kOvershootKeptPerSecond, seconds));
}

void ScrollView::LateUpdate() {
  if (!dragging_) {
    Coast(DeltaTime());
  } else if (DeltaTime() > 0) {
    // Blending evens out jerky input: from rest, 10 pixels in 0.02 seconds measure 500 a second
    // and set the velocity to 200.
    velocity = Lerp(velocity, (offset_ - lastOffset_) / DeltaTime(), kVelocitySmoothing);
  }
  // A view resized from outside, as by a parent that fits a tall screen, puts its content back in place.
  if (std::exchange(lastOffset_, offset_) != offset_ || GetNode().Size() != laidOutSize_) Layout();
}

void ScrollView::OnChildrenChanged() { Scenes().RequestLayout(*this); }

void ScrollView::Layout() {
  // Bind insists on content, but the children may change later.
  if (GetNode().ChildCount() == 0) return;
  Node& content = Content();
  laidOutSize_ = GetNode().Size();
  const Rect view = GetNode().LocalRect();
  // A scaled content scrolls the length it is drawn at.
  const Rect drawn{content.LocalRect().min * content.Scale(), content.LocalRect().max * content.Scale()};
  Vec2 position = content.LocalPosition();
  if (horizontal) {
    position.x = view.min.x - drawn.min.x - offset_;
  } else {
    position.y = view.max.y - drawn.max.y + offset_;
  }
  content.SetLocalPosition(position);
}

}  // namespace simmer
