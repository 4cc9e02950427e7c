/*
 * Offers a rush of customers for a video and shows how many offers remain today. AttractSystem
 * holds the count, and SetUI copies it to the day data and the widgets on Show and after the video
 * action has run.
 */
#include "screens/dialogs/QuickAttractCustomers.h"

#include "bridge/analytics/UmengDisMgr.h"
#include "foundation/util/ActiveExtension.h"
#include "restaurant/figures/DataGetMgr.h"
#include "restaurant/inflow/AttractSystem.h"

namespace simmer {
namespace {

// Used for display; the 15 is also written out in the Dir_Text sentence below, so the two have to
// change together.
constexpr int kCustomers = 15;
constexpr int kShownSeconds = 30;

}  // namespace

SIMMER_COMPONENT(QuickAttractCustomers);

void QuickAttractCustomers::Awake() {
  UIBase::Awake();
  AddOverrideListen(*CloseBtn_Button, [this] {
    Hide();
    RunAction(mCloseClickCallback);
  });
  AddOverrideListen(*VideoBtn_Button, [this] {
    // Without an action the press is neither reported nor followed by a redraw.
    if (!mVideoClickCallback) return;
    UmengDisMgr::Instance().CountOnNumber("customer_get");
    RunAction(mVideoClickCallback);
    // Picks up a count that the action changed before it returned; a later change shows at the
    // next SetUI.
    SetUI();
  });
}

void QuickAttractCustomers::Show() {
  UIBase::Show();
  SetUI();
  UmengDisMgr::Instance().CountOnNumber("customer_show");
}

void QuickAttractCustomers::ClickAddListen(Action closeBtnClick, Action VideoClick) {
  mCloseClickCallback = std::move(closeBtnClick);
  mVideoClickCallback = std::move(VideoClick);
}

void QuickAttractCustomers::SetUI() {
  const int remains = AttractSystem::Instance().GetAttractInfo.dayRemains;
  // Drawing also writes: the copy in the day data is brought up to date here, so a call to SetUI
  // is more than cosmetic.
  DataGetMgr::GetGameDayData().QuickAttractCustomerRemains = remains;
  VideoBtn_Button->SetInteractable(remains > 0);
  Remains_Text->SetText("今日剩余{}次", remains);
  Peoples_Text->SetText("x{}", kCustomers);
  Time_Text->SetText("X{}秒", kShownSeconds);
  Dir_Text->SetText("立即招揽15位顾客进入餐厅\n在180s内使更多的顾客进入店铺");
}

}  // namespace simmer
