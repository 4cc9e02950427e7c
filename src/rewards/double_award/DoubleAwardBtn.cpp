/*
 * Makes the button alternate between shown and hidden: the end of StayShown starts SetBtnsShow,
 * and its timer starts SetBtnsClose again. One job, phase_, holds the current phase, so starting
 * either phase from outside replaces the one under way.
 */
#include "rewards/double_award/DoubleAwardBtn.h"

#include "foundation/time/TimeExtension.h"
#include "rewards/double_award/DoubleAwardDataControl.h"
#include "ui/UIExtension.h"

namespace simmer {

SIMMER_COMPONENT(DoubleAwardBtn);

void DoubleAwardBtn::SetBtnsClose(int time) {
  phase_.Stop();
  phase_ = StartRoutine(StayShown(time));
}

void DoubleAwardBtn::SetBtnsShow(int time) {
  phase_.Stop();
  phase_ = After(static_cast<float>(time), [this] {
    text->SetText("");
    ShowCanvasGroup(&GetNode());
    SetBtnsClose(showTime);
  });
}

Routine DoubleAwardBtn::StayShown(int seconds) {
  const DoubleAwardDataControl& offer = DoubleAwardDataControl::Instance();
  do {
    co_await Seconds(1);
    // Goes to the loop's test with the count unchanged: with 12 left, a paused second leaves 12.
    if (offer.isBtnClick.Get() || offer.isDoubleTime()) continue;
    text->SetText("显示:{}", TimeExtension::Second_TransFrom_Math(--seconds));
  } while (seconds > 0);
  HideCanvasGroup(&GetNode());
  text->SetText("");
  SetBtnsShow(septumTime);
}

}  // namespace simmer
