#pragma once

#include "engine/ui/Button.h"

namespace simmer {

/// A two-state switch whose knob slides when it is tapped. A derived switch overrides the hooks.
class SwitchSlider_H : public Component {
 public:
  enum class Switch { ON, OFF };

  virtual void SliderAni(bool isLeft);
  virtual void SetDefalutState() { DefaultSwitch = Switch::ON; }
  virtual void State_ON();
  virtual void State_OFF();

  Switch DefaultSwitch = Switch::ON;
  Ref<Button> ClickBtn;
  Ref<Node> Slider;
  Vec2 LeftPos{-39.9f, 0};
  Vec2 RightPos{35.52f, 0};
  float MoveSpeed = 0.2f;
  Switch mSwitch = Switch::ON;

  SIMMER_BIND(Component, ClickBtn, Slider, LeftPos, RightPos, MoveSpeed)

 protected:
  void Awake() override;

 private:
  void Flip();
};

}  // namespace simmer
