/*
 * Builds the visitor's coin offer and hands it to the dialog. Watching the video and closing the
 * dialog are reported separately, so a visit is counted for the plan and the server log only when
 * the video was watched, while the visitor is released in both cases.
 */
#include "people/visitor/VisitorGift.h"

#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "rewards/offers/CoinGift.h"
#include "rewards/offers/CoinOfferPanel.h"
#include "rewards/offers/GetMoneyDataManager.h"
#include "rewards/plan/SevenWithdrawDataMgr.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

constexpr double kGiftFactor = 1.5;

void CountVisit() {
  SevenWithdrawDataMgr::Instance().AddTaskData(kPlanVisitorGift, 1);
  MainGameMgr::Instance().Log_ServerSpecialClient(1);
}

}  // namespace

void OfferVisitorGift(Action done) {
  const CoinGift gift{.allowance = AdminGetMoneyDataManager::Instance(),
                      .coins = kGiftFactor * GameDate::Instance().RandomCoin(),
                      .placement = "bc_video",
                      .onWatched = CountVisit,
                      .onClosed = std::move(done)};
  gift.OfferOn(UIManager::Instance().ShowPopUp<AdminGetMoneyPanel>());
}

}  // namespace simmer
