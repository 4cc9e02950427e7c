/*
 * Opens the dialogs behind the main screen's offers and gives what their videos earn. Each Offer
 * method picks or fills a dialog; the two Watch functions are what its video button runs. They
 * pass a StillOpen handle for their dialog to the ad call, and the boost starts in the ad's
 * callback, which then closes the dialog.
 */
#include "screens/main/MainOffers.h"

#include "bridge/ads/AdControl.h"
#include "restaurant/GameDate.h"
#include "restaurant/boosts/ActivitySystem.h"
#include "restaurant/boosts/HotSellControl.h"
#include "restaurant/inflow/AttractSystem.h"
#include "rewards/offers/CoinGift.h"
#include "rewards/offers/CoinOfferPanel.h"
#include "rewards/offers/GetMoneyDataManager.h"
#include "rewards/plan/SevenWithdrawDataMgr.h"
#include "screens/dialogs/DoubleEarnPanel.h"
#include "screens/dialogs/OpenHotpotPanel.h"
#include "screens/dialogs/QuickAttractCustomers.h"
#include "screens/dialogs/TipsPanel.h"
#include "ui/panels/UIManager.h"
#include "ui/tips/ShowPublicTip.h"

namespace simmer {
namespace {

template <class Panel>
void Close() {
  UIManager::Instance().HidePanel<Panel>();
}

void WatchForQuickAttraction() {
  // When this returns false, no video is asked for and the dialog stays open.
  if (!AttractSystem::Instance().ExpendDayRemains(1)) return;
  AdControl::Instance().ShowRwAd(
      {"guest_video", UIManager::Instance().StillOpen<QuickAttractCustomers>()}, [] {
        AttractSystem::Instance().AttractState.Set(AttractSystem::AttractInfoState::AttractIng);
        Close<QuickAttractCustomers>();
      });
}

void WatchForDoubleEarnings() {
  AdControl::Instance().ShowRwAd({"syfb_video", UIManager::Instance().StillOpen<DoubleEarnPanel>()}, [] {
    // The plan's task counts boosts that were started by a video, not openings of the dialog.
    SevenWithdrawDataMgr::Instance().AddTaskData(kPlanDoubleEarnings, 1);
    ActivitySystem::Instance().EarnActive();
    Close<DoubleEarnPanel>();
  });
}

}  // namespace

void MainOffers::OfferQuickAttraction() {
  UIManager::Instance().ShowPopUp<QuickAttractCustomers>().ClickAddListen(Close<QuickAttractCustomers>,
                                                                          WatchForQuickAttraction);
}

void MainOffers::OfferDoubleEarnings() {
  if (ActivitySystem::Instance().NowActiveType.Get() != ActiveType::EarnTime) ShowDoubleEarnings();
}

void MainOffers::ShowDoubleEarnings() {
  const ActivitySystem& boost = ActivitySystem::Instance();
  auto& panel = UIManager::Instance().ShowPopUp<DoubleEarnPanel>();
  panel.SetPanel(ActivitySystem::TypeBuffTime.Get(), "持续时间内,顾客吃饭收益翻倍",
                 boost.mData.Day_Remain_earn);
  panel.AddListenToBtn(Close<DoubleEarnPanel>, WatchForDoubleEarnings);
}

void MainOffers::OfferCoins() {
  // The amount is drawn once, when the offer opens, and belongs to the gift from then on.
  const CoinGift gift{GetMoneyDataManager::Instance(), GameDate::Instance().RandomCoin(), "cash_add_video"};
  gift.OfferOn(UIManager::Instance().ShowPopUp<GetMoneyPanel>());
}

// The cases are tried in order, so the meter comes first: until it is full, neither dialog can
// open. With a full meter, an OpenHotSellNum of 0 leads to OpenHotpotPanel; any other number leads
// to TipsPanel while IsCanHotSell holds, and otherwise to the notice that today's free turns are
// used up.
void MainOffers::OfferHotSale() {
  const HotSellControl& hotSale = HotSellControl::Instance();
  if (!hotSale.IsFillFull()) {
    ShowPublicTip::Instance().Show("集满好评可以开启热卖，快速赚钱");
  } else if (hotSale.mData.OpenHotSellNum == 0) {
    UIManager::Instance().ShowPopUp<OpenHotpotPanel>();
  } else if (hotSale.IsCanHotSell()) {
    UIManager::Instance().ShowPopUp<TipsPanel>();
  } else {
    ShowPublicTip::Instance().Show("今日免费次数已用完");
  }
}

}  // namespace simmer
