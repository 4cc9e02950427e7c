/*
 * Stages the offers and event panels that hang on the player's progress. The progress is written
 * through the managers' own methods and fields first, and the panel is opened last, over the
 * finished state. The first three stages instead call the game's own offer functions, which need
 * no setting up here.
 */
#include "drive/Gallery.h"
#include "people/visitor/VisitorGift.h"
#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/dishes/FoodInfoMgr.h"
#include "rewards/calendar/SignInItemMgr.h"
#include "rewards/dish_event/GameSchdulePanel.h"
#include "rewards/newcomer/LlimitHbManager.h"
#include "rewards/newcomer/LlimitPanel.h"
#include "rewards/plan/SevenWithdrawPanel.h"
#include "rewards/popularity/RenqihongbaoMgr.h"
#include "rewards/popularity/RenqihongbaoPanel.h"
#include "screens/main/ActivityPanel.h"
#include "screens/main/GuideGate.h"
#include "screens/main/MainOffers.h"

namespace simmer {

GALLERY(GetMoneyPanel) { MainOffers::OfferCoins(); }

GALLERY(AdminGetMoneyPanel) { OfferVisitorGift({}); }

GALLERY(MoneyNoEnoughPanel) { MainGameMgr::Instance().VideoGetCoin({}); }

GALLERY(SevenWithdrawPanel_reached) {
  SevenWithdrawDataMgr& plan = SevenWithdrawDataMgr::Instance();
  // On day 6, days 1 to 5 are marked as rewarded and day 6 as not complete. Only then is progress
  // added, so that it meets the states set here.
  plan.GetData.RunningDays = 6;
  for (int day = 1; day < 6; ++day) plan.GetInfo(day)->State = SevenWithdrawDataMgr::State::GotReward;
  plan.GetInfo(6)->State = SevenWithdrawDataMgr::State::NoComplete;
  plan.AddTaskData(1);
  OpenPanel<SevenWithdrawPanel>();
}

GALLERY(RenqihongbaoPanel) {
  // The popularity is set before reward 1 is claimed, and both before the panel opens.
  GameDate::Instance().GamePopupopular.Set(96);
  RenqihongbaoMgr::Instance().Claim(1);
  OpenPanel<RenqihongbaoPanel>();
}

GALLERY(GameSchdulePanel) {
  // Dishes 1 to 4 get the values 3, 3, 2 and 1: 5 - dish, capped at 3.
  for (int dish = 1; dish <= 4; ++dish)
    FoodInfoMgr::Instance().SetDataInfo(dish, std::min(5 - dish, 3), true, true);
  GameSchdule::GameSchduleMgr::Instance().Claim(1);
  OpenPanel<GameSchdulePanel>();
}

GALLERY(LlimitPanel) {
  LlimitHbManager& tasks = LlimitHbManager::Instance();
  // The day is set first, then the tasks are filled, and the claims come last.
  tasks.SetDayIndex(2);
  tasks.AddTaskFill(LimitTaskType::Hand_getCustomer, 10);
  tasks.AddTaskFill(LimitTaskType::PassLevel, 3);
  tasks.AddTaskFill(LimitTaskType::Start_doubleEarn, 1);
  // Tasks 4, 5, 9 and 10 are skipped, so claimed and unclaimed ones stand side by side.
  for (const int id : {1, 2, 3, 6, 7, 8, 11}) tasks.Claim(id);
  OpenPanel<LlimitPanel>();
}

GALLERY(LlimitPanel_over) {
  // Only the day index is moved on; no task is filled or claimed.
  LlimitHbManager::Instance().SetDayIndex(7);
  OpenPanel<LlimitPanel>();
}

GALLERY(ActivityPanel) {
  // Set before the panel opens, so that it opens on this day.
  SignInItemMgr::Instance().TodaySignIndex = 3;
  OpenPanel<ActivityPanel>();
}

}  // namespace simmer
