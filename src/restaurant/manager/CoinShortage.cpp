/*
 * Offers coins for a video and reports the outcome through one answer callback. OfferCoins opens
 * the panel and hands the same callback to both buttons; closing, a used-up allowance and a
 * finished video then meet in CloseCoinOffer, which hides the panel before it answers. The
 * callback may be empty, so it is tested before use.
 */
#include "restaurant/manager/CoinShortage.h"

#include "bridge/ads/AdControl.h"
#include "config/GameTableExtension.h"
#include "config/rows/Config_Dishes.h"
#include "engine/core/Log.h"
#include "foundation/text/GameUnit.h"
#include "restaurant/GameDate.h"
#include "restaurant/dishes/FoodData.h"
#include "rewards/offers/CoinOfferPanel.h"
#include "rewards/offers/MoneyNotEnoughDataManger.h"
#include "ui/panels/UIManager.h"
#include "ui/tips/ShowPublicTip.h"

namespace simmer {
namespace {

using CoinAnswer = std::function<void(bool)>;

void CloseCoinOffer(const CoinAnswer& answer, bool granted) {
  UIManager::Instance().HidePanel<MoneyNoEnoughPanel>();
  answer ? answer(granted) : WriteLog("关闭钱币不足界面");
}

void GetCoinsByVideo(double grant, const CoinAnswer& answer) {
  if (MoneyNotEnoughDataManger::Instance().mdata.freeNums <= 0) {
    // Opened by the shortage toast, the offer closes in silence; a screen that asked hears that it was
    // refused.
    answer ? ShowPublicTip::Instance().Show("今日次数已用完") : WriteLog("今日次数用完");
    return CloseCoinOffer(answer, false);
  }
  const Placement placement{"cash_lack_video", UIManager::Instance().StillOpen<MoneyNoEnoughPanel>()};
  AdControl::Instance().ShowRwAd(placement, [grant, answer] {
    // The coins and the used-up turn are booked before the answer, so a screen that reacts to true
    // already finds the new balance.
    GameDate::Instance().AddCoins(grant);
    MoneyNotEnoughDataManger::Instance().UseFreeNums();
    CloseCoinOffer(answer, true);
  });
}

}  // namespace

void CoinShortage::OfferCoins(CoinAnswer answer) {
  auto& panel = UIManager::Instance().ShowPopUp<MoneyNoEnoughPanel>();
  // Worked out once, so the sum shown is the sum paid even if a dish is unlocked meanwhile.
  const double grant = CoinGrant();
  panel.Setinfo(GameUnit::Unit(grant, 2), "老板,资金不足!\n观看一个广告可以获得一笔广告商的赞助",
                MoneyNotEnoughDataManger::Instance().mdata.freeNums);
  panel.AddListenToBtn([answer] { CloseCoinOffer(answer, false); },
                       [grant, answer] { GetCoinsByVideo(grant, answer); });
}

double CoinShortage::CoinGrant() {
  // Stays 0 while no dish is unlocked, and the grant is then 0 too.
  double dearest = 0;
  for (const Config_Dishes& dish : Tables().GetList<Config_Dishes>()) {
    const FoodData::Data* state = FoodData::GetInfo(dish.ID);
    if (state && state->IsUnlock) dearest = std::max(dearest, dish.Price);
  }
  return CoinGrantFor(dearest);
}

double CoinShortage::CoinGrantFor(double price) {
  // The factor applies to the whole price, so the grant jumps at a band's edge: 1000 gives 20000,
  // 2000 gives 100000, 2500 gives 375000 and 3000 gives 600000.
  if (price < 0 || price >= 3000) return price * 200;
  return price * (price <= 1000 ? 20 : price <= 2000 ? 50 : 150);
}

}  // namespace simmer
