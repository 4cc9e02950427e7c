/*
 * Switches two boost buttons between a running and an idle face, following the observables of
 * ActivitySystem and HotSellControl. The hot sale shows either its countdown or its meter, never
 * both.
 */
#include "screens/main/BoostReadouts.h"

#include "engine/data/Numbers.h"
#include "restaurant/boosts/ActivitySystem.h"
#include "restaurant/boosts/HotSellControl.h"

namespace simmer {

SIMMER_COMPONENT(BoostReadouts);

void BoostReadouts::Listen() {
  ActivitySystem& earnings = ActivitySystem::Instance();
  earnings.ActiveRemainTime.Subscribe(*this,
                                      [this](const std::string& left) { downTimeText->SetText(left); });
  earnings.NowActiveType.Subscribe(*this, [this](ActiveType type) {
    // A hot sale has its own button, so that type leaves the earnings button as it is.
    if (type != ActiveType::HotTime) ShowEarning(type == ActiveType::EarnTime);
  });

  HotSellControl& hotSale = HotSellControl::Instance();
  hotSale.ActiveRemainTime.Subscribe(*this, [this](const std::string& left) {
    // Each tick of the countdown brings the running face back, even if ShowHotSellMeter was called
    // during the sale. The meter returns for good when the type becomes None.
    ShowHotSelling(true);
    hotSellTimeText->SetText(left);
  });
  hotSale.NowActiveType.Subscribe(*this, [this](HotActiveType type) {
    if (type == HotActiveType::None) ShowHotSellMeter();
  });
}

void BoostReadouts::ShowHotSellMeter() {
  const HotSellData& meter = HotSellControl::Instance().mData;
  ShowHotSelling(false);
  hotSellPro->fillAmount = meter.hotSellFill / meter.targetSellFill;
  hotSellText->SetText("{}/{}", Shortest(meter.hotSellFill), Shortest(meter.targetSellFill));
}

void BoostReadouts::ShowEarning(bool running) {
  for (Node* mark : earnRunning) mark->SetActive(running);
  earnIdle->SetActive(!running);
}

void BoostReadouts::ShowHotSelling(bool running) {
  hotSellTimeText->SetActive(running);
  hotSellText->SetActive(!running);
  hotSellPro->SetActive(!running);
}

}  // namespace simmer
