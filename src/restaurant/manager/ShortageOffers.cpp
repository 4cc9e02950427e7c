/*
 * Opens a food dialog whose three buttons postpone, play a video or start a level, and works out a
 * coin grant from dish prices. Postponing leads back to OfferFood through a timer, so the offer
 * repeats while the food state stays at No. The coin figures are a calculation apart from this and
 * change nothing.
 */
#include "restaurant/manager/ShortageOffers.h"

#include "bridge/ads/AdControl.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "config/GameTableExtension.h"
#include "config/rows/Config_Dishes.h"
#include "restaurant/GameControlMgr.h"
#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/dishes/FoodData.h"
#include "screens/dialogs/FoodNoEnoughPanel.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

constexpr int kFoodForVideo = 500;
constexpr float kSecondsToReminder = 10;

void PutFoodOff() {
  UIManager::Instance().HidePanel<FoodNoEnoughPanel>();
  MainGameMgr::Instance().After(kSecondsToReminder, [] {
    // Checked after the wait, so a stock refilled in the meantime brings no further dialog.
    if (MainGameMgr::Instance().GameFoodState.Get() == MainGameMgr::FoodState::No)
      ShortageOffers::OfferFood();
  });
}

void GetFoodByVideo() {
  AdControl::Instance().ShowRwAd("food_lack_video", [] {
    // Runs as the video's callback, so the panel stays open behind the video until the food is
    // granted.
    UIManager::Instance().HidePanel<FoodNoEnoughPanel>();
    UmengDisMgr::Instance().CountOnNumber("food_lack_video");
    GameDate::Instance().AddFood(kFoodForVideo);
  });
}

void GetFoodByLevel() {
  UIManager::Instance().HidePanel<FoodNoEnoughPanel>();
  UmengDisMgr::Instance().CountOnNumber("food_lack_cg");
  GameControlMgr::Instance().OnEnterGame();
}

}  // namespace

void ShortageOffers::OfferFood() {
  FoodNoEnoughPanel& panel = UIManager::Instance().ShowPopUp<FoodNoEnoughPanel>();
  // Cleared at each opening, reminders included.
  MainGameMgr::Instance().isCanShowFoodPanel = false;
  panel.SetInfo("老板,食材不足!\n快去获取食材吧!客人们等不及了!", std::to_string(kFoodForVideo));
  panel.AddListenToBtn(PutFoodOff, GetFoodByVideo, GetFoodByLevel);
}

void ShortageOffers::OfferCoins(std::function<void(bool)>) {}

double ShortageOffers::CoinGrant() {
  double dearest = 0;
  for (const Config_Dishes& dish : Tables().GetList<Config_Dishes>()) {
    const FoodData::Data* state = FoodData::GetInfo(dish.ID);
    // A dish without stored state counts as locked. With none unlocked the result is 0.
    if (state && state->IsUnlock) dearest = std::max(dearest, dish.Price);
  }
  return CoinGrantFor(dearest);
}

double ShortageOffers::CoinGrantFor(double price) {
  // One factor covers the whole price, not just the part above a limit: 1000 gives 20000 but 1001
  // gives 50050, and 1500 gives 75000.
  if (price < 0 || price >= 3000) return price * 200;
  return price * (price <= 1000 ? 20 : price <= 2000 ? 50 : 150);
}

}  // namespace simmer
