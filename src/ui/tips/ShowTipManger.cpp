/*
 * Runs each toast as one routine on a single box: rise, fade, hide, then reset for the next.
 * isShow guards it from the accepted text to the routine's end.
 */
#include "ui/tips/ShowTipManger.h"

#include "engine/time/Tween.h"
#include "ui/UIExtension.h"

namespace simmer {

SIMMER_COMPONENT(ShowTipManger);

namespace {

constexpr float kTravel = 50;
constexpr float kRiseSeconds = 1;
constexpr float kFadeSeconds = 0.5f;
constexpr float kReturnSeconds = 0.1f;

Tween FadeTo(Graphic& graphic, float alpha) {
  return tween::Tint(graphic, graphic.color.WithAlpha(alpha), kFadeSeconds);
}

}  // namespace

void ShowTipManger::Start() { HideCanvasGroup(&tiBox->GetNode()); }

void ShowTipManger::ShowTip(std::string text) {
  if (std::exchange(isShow, true)) return;
  tipTF->SetText(std::move(text));
  StartRoutine(RiseAndReturn());
}

Routine ShowTipManger::RiseAndReturn() {
  const Ref<Node> box = tiBox->GetNode();
  const float x = box->LocalPosition().x;
  ShowCanvasGroup(box);
  co_await tween::MoveLocal(*box, {x, kTravel}, kRiseSeconds);
  // Not awaited, so the text fades along with the box.
  FadeTo(*tipTF, 0);
  co_await FadeTo(*tiBox, 0);
  // Hidden before the reset, so that the tints back to full and the drop to -50, from where the
  // next toast rises, go unseen.
  HideCanvasGroup(box);
  FadeTo(*tipTF, 1);
  FadeTo(*tiBox, 1);
  tween::MoveLocal(*box, {x, -kTravel}, kReturnSeconds);
  isShow = false;
}

}  // namespace simmer
