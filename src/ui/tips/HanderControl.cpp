/*
 * Drives one hand node by two separate tweens, a fade and an endless pulse between full and 0.8
 * scale; Show and Hide run both.
 */
#include "ui/tips/HanderControl.h"

#include "ui/UIExtension.h"

namespace simmer {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kPressSeconds = 0.5f;
constexpr float kPressedScale = 0.8f;

}  // namespace

HanderControl::HanderControl(Node& hand) : Hander(hand), mDefalutScale(hand.Scale()) {
  HideCanvasGroup(&hand);
}

void HanderControl::Show() {
  FadeTo(1);
  ShowAni();
}

void HanderControl::Hide() {
  FadeTo(0);
  StopAni();
}

void HanderControl::ShowAni() {
  StopAni();
  seq = Sequence(*Hander);
  seq.Append(tween::Scale(*Hander, mDefalutScale * kPressedScale, kPressSeconds))
      .Append(tween::Scale(*Hander, mDefalutScale, kPressSeconds))
      .Loops(kForever);
}

void HanderControl::StopAni() {
  seq.Stop();
  // A pulse can be cut at any size, so the scale is put back here, and ShowAni stops first to
  // begin from full size.
  Hander->SetScale(mDefalutScale);
}

void HanderControl::FadeTo(float alpha) {
  fade_.Stop();
  fade_ = tween::Fade(*Hander, alpha, kFadeSeconds);
}

}  // namespace simmer
