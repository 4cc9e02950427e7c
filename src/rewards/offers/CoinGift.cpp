/*
 * Gives a coin panel its two actions: one declines, the other plays a video and then pays. The
 * allowance is checked at the tap but used up only in Pay.
 */
#include "rewards/offers/CoinGift.h"

#include "bridge/ads/AdControl.h"
#include "foundation/text/GameUnit.h"
#include "foundation/util/ActiveExtension.h"
#include "restaurant/GameDate.h"
#include "rewards/offers/CoinOfferPanel.h"
#include "rewards/offers/GetMoneyDataManager.h"
#include "screens/main/MainPanel.h"
#include "ui/tips/ShowPublicTip.h"

namespace simmer {
namespace {

void Pay(const CoinGift& gift, const Ref<CoinOfferPanel>& panel) {
  RunAction(gift.onWatched);
  // The panel is tested because the coins are paid even if it has gone by then.
  if (panel) panel->Hide();
  GameDate::Instance().AddCoins(gift.coins);
  gift.allowance.UseFreeNums(1);
  if (panel) MainPanel::FlyCoins(MainPanel::kManyCoins, panel->VideoBtn_Button->GetNode().Position());
  RunAction(gift.onClosed);
}

}  // namespace

void CoinGift::OfferOn(CoinOfferPanel& panel) const {
  const auto decline = [&panel, closed = onClosed] {
    panel.Hide();
    RunAction(closed);
  };
  // Holds a copy of the gift, since the original may be gone by the tap. The copied allowance is a
  // reference, so the shared counter is still the one used.
  const auto watch = [shown = Ref(panel), gift = *this] {
    if (!gift.allowance.IsCanClick()) return ShowPublicTip::Instance().Show("今日次数已用完~");
    AdControl::Instance().ShowRwAd({gift.placement, shown->StillOpen()}, [=] { Pay(gift, shown); });
  };
  panel.Setinfo(GameUnit::Unit(coins, 2), {}, allowance.mdata.DayFreeNums);
  panel.AddListenToBtn(decline, watch);
}

}  // namespace simmer
