#pragma once

#include "engine/input/PointerTarget.h"

namespace simmer {

/// A window onto its first child, which is dragged or wheeled along one axis, coasts, and springs back.
/// The content starts at the top or the left; the view places it along the axis.
class ScrollView : public PointerTarget {
 public:
  Node& Content() const { return GetNode().Child(0); }
  /// Pixels from the top or the left.
  float Offset() const { return offset_; }
  float MaxOffset() const;
  void ScrollTo(float offset);
  /// From 0 at the top or the left to 1 at the far end.
  float Progress() const;
  void SetProgress(float progress) { ScrollTo(progress * MaxOffset()); }
  /// Scrolls no further than needed to show a node of the content.
  void Reveal(const Node& node);
  bool IsDragging() const { return dragging_; }

  void OnPress() override { velocity = 0; }
  bool BeginDrag(Vec2 worldDirection) override;
  void OnDrag(Vec2 worldDelta) override;
  void EndDrag() override;
  bool OnWheel(float notches) override;
  void Bind(Binder& binder) override;

  bool horizontal = false;
  bool inertia = true;
  /// Pixels a second towards the far end.
  float velocity = 0;
  Event<> onBeginDrag;
  Event<> onEndDrag;

 private:
  void LateUpdate() override;
  void Layout() override;
  void OnChildrenChanged() override;
  void Coast(float seconds);
  float Along(Vec2 local) const { return horizontal ? local.x : -local.y; }
  float Overshoot() const { return offset_ - std::clamp(offset_, 0.f, MaxOffset()); }

  float offset_ = 0;
  float lastOffset_ = 0;
  Vec2 laidOutSize_;
  bool dragging_ = false;
};

}  // namespace simmer
