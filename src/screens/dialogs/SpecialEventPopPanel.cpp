/*
 * Fills the booking dialog with a request that names a dish, and answers the video button with a
 * rewarded ad whose callback starts the booking and closes the dialog.
 */
#include "screens/dialogs/SpecialEventPopPanel.h"

#include "bridge/ads/AdControl.h"
#include "people/visitor/AdminManger.h"
#include "restaurant/dishes/FoodData.h"
#include "restaurant/inflow/SpecialEventSystem.h"

namespace simmer {

SIMMER_COMPONENT(SpecialEventPopPanel);

void SpecialEventPopPanel::Awake() {
  UIBase::Awake();
  mCallback_videobtn = [this] { Accept(); };
}

void SpecialEventPopPanel::Show() {
  UIBase::Show();
  SetDir(FoodData::FoodMaxInfo());
}

void SpecialEventPopPanel::Hide() {
  // There may be no visitor to send back; then only the panel closes.
  if (const AdminManger* visitor = AdminManger::Existing()) visitor->ChangeState(AdminState::Back);
  UIBase::Hide();
}

void SpecialEventPopPanel::SetDir(const FoodLookInfo& info) {
  Dir->SetText(
      "听说新出了<color=#7d660a>{}套餐</color>,正好今天晚上公司聚餐,我们公司有50人,请问可以包场吗 ? ",
      info.Name);
}

void SpecialEventPopPanel::Accept() {
  AdControl::Instance().ShowRwAd({"bc_video", StillOpen()}, [self = Ref(this)] {
    // Goes before Hide, which already sends the visitor to the Back state.
    SpecialEventSystem::Instance().BaochangLogic();
    self->Hide();
  });
}

}  // namespace simmer
