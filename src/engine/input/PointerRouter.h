#pragma once

#include "engine/input/PointerTarget.h"

namespace simmer {

class Camera;

/// Follows one press from the control it lands on to a tap, or to a drag of a list around that control.
class PointerRouter {
 public:
  /// `seenAt` is what `Compositor::OnScreen` said when the press came.
  void Press(Vec2 screen, std::optional<int> seenAt = {});
  void Move(Vec2 screen);
  void Release(Vec2 screen, std::optional<int> seenAt = {});
  void Cancel() { Finish(false); }
  void Wheel(Vec2 screen, float notches);

  bool PressWasCaught() const { return caught_; }
  bool PressWasSwallowed() const { return swallowed_; }

 private:
  void OfferDrag(Vec2 worldDirection);
  void Finish(bool tapped);

  Ref<PointerTarget> pressed_;
  Ref<PointerTarget> dragged_;
  Ref<Camera> camera_;
  Vec2 last_;
  bool caught_ = false;
  bool swallowed_ = false;
};

}  // namespace simmer
