/*
 * Shows what a video would add to a level that has run out, and counts each showing under the
 * level last selected. The opener fills the texts with SetOffer and hands over its actions with
 * AddListenToBtn; Show does neither.
 */
#include "level/panels/Gamepanel_noStep.h"

#include "board/kit/KorvaneManager.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "foundation/util/ActiveExtension.h"

namespace simmer {

SIMMER_COMPONENT(Gamepanel_noStep);

void Gamepanel_noStep::Start() {
  AddOverrideListen(*okBtn_Button, [this] { okBtn_Button_Logic(); });
  AddOverrideListen(*exitBtn_Button, [this] { exitBtn_Button_Logic(); });
}

void Gamepanel_noStep::Show() {
  UIBase::Show();
  UmengDisMgr::Instance().CountOnPeoples("bs_lack_show", KorvaneManager::Instance().lastSelectedLevel);
}

// For 15 seconds, Time gives "+15" and an offer of "15秒"; every other kind is worded as moves.
// Exactly one of the two pictures is active afterwards.
void Gamepanel_noStep::SetOffer(LimitType kind, int amount) {
  const bool isTimed = kind == LimitType::Time;
  Title->SetText(isTimed ? "时间到啦" : "步数用完啦");
  amountText->SetText("+{}", amount);
  offerText->SetText("再加<color=#E8541E>{}{}</color>，接着挑战！", amount, isTimed ? "秒" : "步");
  movesPicture->SetActive(!isTimed);
  timePicture->SetActive(isTimed);
}

void Gamepanel_noStep::AddListenToBtn(Action clickClose, Action clickVideo) {
  mCallback_close = std::move(clickClose);
  mCallback_video = std::move(clickVideo);
}

// The panel stays up here; only the exit button hides it by itself.
void Gamepanel_noStep::okBtn_Button_Logic() { RunAction(mCallback_video); }

void Gamepanel_noStep::exitBtn_Button_Logic() {
  Hide();
  RunAction(mCallback_close);
}

}  // namespace simmer
