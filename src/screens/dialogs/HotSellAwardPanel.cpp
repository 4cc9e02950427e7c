/*
 * Offers the sum held by HotSellTakings, plainly through the exit button or tripled after a video.
 * Both ways end in Collect, which pays out and hides the panel, and Hide then flies the coins.
 * HotSellControl holds the number of triples left today, which is checked at the press as well as
 * when the button is drawn.
 */
#include "screens/dialogs/HotSellAwardPanel.h"

#include "bridge/ads/AdControl.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "foundation/text/GameUnit.h"
#include "restaurant/boosts/HotSellControl.h"
#include "screens/dialogs/HotSellTakings.h"
#include "screens/dialogs/OpenHotpotPanel.h"
#include "screens/main/MainPanel.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

constexpr int kVideoFactor = 3;

int TriplesLeft() { return HotSellControl::Instance().mData.daydoubleNum; }

}  // namespace

SIMMER_COMPONENT(HotSellAwardPanel);

void HotSellAwardPanel::OfferLeftOver() {
  if (HotSellTakings::Instance().hotSellMoney() > 0) UIManager::Instance().ShowPopUp<HotSellAwardPanel>();
}

void HotSellAwardPanel::Start() {
  AddOverrideListen(*exitBtn_Button, [this] { Collect(1); });
  AddOverrideListen(*doubleBtn_Button, [this] { GetDoubleWard(); });
}

void HotSellAwardPanel::Show() {
  RestaurantOnlyPanel::Show();
  RefrishUI();
}

void HotSellAwardPanel::Hide() {
  // Has to be read before the base class hides the panel. Hiding a panel that is not open then
  // flies no coins.
  const bool wasShowing = IsShowing();
  RestaurantOnlyPanel::Hide();
  if (wasShowing) MainPanel::FlyCoins(MainPanel::kFewCoins, GetNode().Position());
}

void HotSellAwardPanel::RefrishUI() {
  addNum_Text->SetText("+{}", GameUnit::Unit(HotSellTakings::Instance().hotSellMoney(), 2));
  lastTimesText_Text->SetText("今日剩余{}次", TriplesLeft());
  doubleBtn_Button->SetInteractable(TriplesLeft() > 0);
}

void HotSellAwardPanel::GetDoubleWard() {
  if (TriplesLeft() <= 0) return;
  // The video can end after this method has returned, so the callback carries its own reference to
  // the panel.
  AdControl::Instance().ShowRwAd({"rm_fb_video", StillOpen()}, [self = Ref(this)] {
    if (!self->IsShowing()) return;  // Collected plainly while the video loaded: nothing is left to triple.
    // The daily use is spent inside the callback, so a request that never gets this far costs
    // nothing.
    HotSellControl::Instance().UseDayDoubleNums(1);
    self->Collect(kVideoFactor);
    UmengDisMgr::Instance().CountOnPeoples("hot_sell_fb", OpenHotpotPanel::OpenNumber());
  });
}

void HotSellAwardPanel::Collect(int factor) {
  // Takings of 200 pay 200 with factor 1 and 600 with kVideoFactor. PayOut also empties them, so
  // it comes once per sale.
  HotSellTakings::Instance().PayOut(factor);
  Hide();
}

}  // namespace simmer
