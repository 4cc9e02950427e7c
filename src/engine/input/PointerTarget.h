#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Catches presses within its node's rectangle. On its own (`blocks="true"`) it only keeps them from the
/// controls behind it. Pictures and texts catch nothing.
class PointerTarget : public Component {
 public:
  bool Covers(Vec2 world) const { return Covers(world, GetNode().ToWorld()); }
  /// Whether a press at `world` lands on the node placed by `toWorld`, where a frame drew it, which it may
  /// have left since.
  virtual bool Covers(Vec2 world, const Affine& toWorld) const;
  /// Whether a press here is a control's own, which the board and the restaurant must not see.
  virtual bool SwallowsPress() const { return false; }
  /// Whether a tap here would do something.
  virtual bool IsTappable() const { return false; }

  virtual void OnPress() {}
  /// The press ended: as a tap, or because it slid off, became a drag or was interrupted.
  virtual void OnRelease(bool /*tapped*/) {}

  /// Offered to the pressed target and then to its ancestors once the pointer has moved; true takes the drag.
  virtual bool BeginDrag(Vec2 /*worldDirection*/) { return false; }
  virtual void OnDrag(Vec2 /*worldDelta*/) {}
  virtual void EndDrag() {}
  virtual bool OnWheel(float /*notches*/) { return false; }
};

}  // namespace simmer
