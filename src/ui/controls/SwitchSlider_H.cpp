/*
 * Flips between two states on each tap, slides the knob to the matching side and calls the hook
 * for the new state.
 */
#include "ui/controls/SwitchSlider_H.h"

#include "engine/time/Tween.h"
#include "foundation/IDebug.h"

namespace simmer {

SIMMER_COMPONENT(SwitchSlider_H);

void SwitchSlider_H::Awake() {
  // Runs first so that an override can choose the starting state; the knob is then placed without
  // sliding or calling a hook.
  SetDefalutState();
  mSwitch = DefaultSwitch;
  Slider->SetAnchoredPosition(mSwitch == Switch::ON ? RightPos : LeftPos);
  ClickBtn->AddListener([this] { Flip(); });
}

void SwitchSlider_H::Flip() {
  const bool wasOn = mSwitch == Switch::ON;
  // Set before the hooks run, so they see the new state.
  mSwitch = wasOn ? Switch::OFF : Switch::ON;
  SliderAni(wasOn);
  wasOn ? State_OFF() : State_ON();
}

void SwitchSlider_H::SliderAni(bool isLeft) {
  Slider->StopTweens();
  tween::MoveAnchored(*Slider, isLeft ? LeftPos : RightPos, MoveSpeed);
}

void SwitchSlider_H::State_ON() { IDebug::LogWarning("打开状态"); }

void SwitchSlider_H::State_OFF() { IDebug::LogWarning("关闭状态"); }

}  // namespace simmer
