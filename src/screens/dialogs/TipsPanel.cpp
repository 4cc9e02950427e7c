/*
 * Runs an offer whose two answers both end in StartHotSale: accepting goes through a rewarded ad
 * and EarnActive first, declining goes straight there. The first answer to arrive sets
 * saleStarted_, and Refresh clears it for the next offer. The exit button hides the panel and runs
 * its own callback without starting a sale.
 */
#include "screens/dialogs/TipsPanel.h"

#include "bridge/ads/AdControl.h"
#include "foundation/util/ActiveExtension.h"
#include "restaurant/boosts/ActivitySystem.h"
#include "screens/dialogs/OpenHotpotPanel.h"
#include "ui/panels/UIManager.h"

namespace simmer {

SIMMER_COMPONENT(TipsPanel);

void TipsPanel::Start() {
  AddOverrideListen(*okBtn, [this] { GetHotSell(); });
  AddOverrideListen(*noBtn, [this] { NoGetHotSell(); });
  AddOverrideListen(*exitBtn, [this] {
    Hide();
    RunAction(mCallback_close);
  });
}

void TipsPanel::Refresh() {
  saleStarted_ = false;
  // At 0 the offer can still be declined or closed.
  okBtn->SetInteractable(ActivitySystem::Instance().mData.Day_Remain_earn > 0);
}

void TipsPanel::AddListenToBtn(Action clickClose, Action clickVideo, Action clickNo) {
  mCallback_close = std::move(clickClose);
  mCallback_Video = std::move(clickVideo);
  mCallback_No = std::move(clickNo);
}

void TipsPanel::GetHotSell() {
  AdControl::Instance().ShowRwAd({"rm_syfb_video", StillOpen()}, [self = Ref(this)] {
    // Runs ahead of the saleStarted_ check, so a callback that arrives after a decline still gets
    // this far, while StartHotSale returns early.
    ActivitySystem::Instance().EarnActive();
    self->StartHotSale(self->mCallback_Video);
  });
}

void TipsPanel::StartHotSale(const Action& then) {
  // The offer can be declined while its video loads; one full meter still starts one sale.
  if (std::exchange(saleStarted_, true)) return;
  UIManager::Instance().ShowPopUp<OpenHotpotPanel>();
  Hide();
  RunAction(then);
}

}  // namespace simmer
