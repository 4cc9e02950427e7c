#pragma once

#include "engine/input/PointerTarget.h"

namespace simmer {

struct Sprite;

/// What buttons, toggles and text fields share: a touch area of at least 88 pixels, a squeeze while pressed,
/// and a switched-off look.
class Control : public PointerTarget {
 public:
  bool IsInteractable() const { return interactable_; }
  /// Off, the node's image shows `disabledSprite` and its labels turn grey; without one the control fades.
  void SetInteractable(bool interactable);

  using PointerTarget::Covers;
  bool Covers(Vec2 world, const Affine& toWorld) const override;
  bool SwallowsPress() const override { return !passThrough; }
  bool IsTappable() const override { return interactable_; }
  void OnPress() override;
  void OnRelease(bool tapped) override;
  void Bind(Binder& binder) override;

  /// The control whose tap is being handled, while its listeners run; null at any other time.
  static Control* BeingTapped();

  /// Lets the board see a press on this control too.
  bool passThrough = false;
  /// A press began while the control was switched on; a press ended, however it did.
  Event<> onPointerDown, onPointerUp;

 protected:
  virtual void OnTap() = 0;
  void Awake() override;

 private:
  void ShowState();
  void SqueezeTo(float factor, float seconds);

  bool interactable_ = true;
  bool squeezes_ = true;
  float disabledAlpha_ = 0.55f;
  const Sprite* disabledSprite_ = nullptr;
  const Sprite* normalSprite_ = nullptr;
};

}  // namespace simmer
