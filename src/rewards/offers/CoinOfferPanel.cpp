/*
 * Shows a coin offer and passes its button taps to the opener's actions; the panel does not hide
 * itself. Showings and video taps are counted under names built from feature_, such as
 * cash_add_show.
 */
#include "rewards/offers/CoinOfferPanel.h"

#include "bridge/analytics/UmengDisMgr.h"
#include "foundation/util/ActiveExtension.h"

namespace simmer {

SIMMER_COMPONENT(GetMoneyPanel);
SIMMER_COMPONENT(AdminGetMoneyPanel);
SIMMER_COMPONENT(MoneyNoEnoughPanel);

void CoinOfferPanel::Start() {
  AddOverrideListen(*CloseBtn_Button, [this] { CloseBtn_Button_Logic(); });
  // The call is virtual, so a subclass's handler runs although the wiring is done here.
  AddOverrideListen(*VideoBtn_Button, [this] { VideoBtn_Button_Logic(); });
}

void CoinOfferPanel::Show() {
  UIBase::Show();
  UmengDisMgr::Instance().CountOnNumber(feature_ + "_show");
}

void CoinOfferPanel::Setinfo(const std::string& coins, const std::string& dir, int num) {
  if (!dir.empty()) Dir_Text->SetText(dir);
  coins_Text->SetText("+{}", coins);
  Remains_Text->SetText("今日剩余{}次", num);
}

void CoinOfferPanel::AddListenToBtn(Action clickClose, Action clickvideo) {
  mCallback_close = std::move(clickClose);
  mCallback_video = std::move(clickvideo);
}

void CoinOfferPanel::CloseBtn_Button_Logic() { RunAction(mCallback_close); }

void CoinOfferPanel::VideoBtn_Button_Logic() {
  CountVideoTap();
  RunAction(mCallback_video);
}

void CoinOfferPanel::CountVideoTap() const { UmengDisMgr::Instance().CountOnNumber(feature_ + "_get"); }

// Counts after the action, where the base class counts before it. In both, a tap counts even if
// the action turns it down.
void AdminGetMoneyPanel::VideoBtn_Button_Logic() {
  RunAction(mCallback_video);
  CountVideoTap();
}

}  // namespace simmer
