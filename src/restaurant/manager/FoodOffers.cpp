/*
 * Opens the dialogs that give 500 food for a video or send the player into a level. Three entry
 * points share the shortage panel and two the restocking panel; the entry points differ in the
 * actions they hand to the buttons. A postponed shortage goes round in a loop: PutOff waits, then
 * calls ForShortage again.
 */
#include "restaurant/manager/FoodOffers.h"

#include "bridge/ads/AdControl.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "restaurant/GameControlMgr.h"
#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "screens/dialogs/FoodNoEnoughPanel.h"
#include "screens/dialogs/GetFoodPanel.h"
#include "ui/panels/UIManager.h"
#include "ui/tips/ShowPublicTip.h"

namespace simmer {
namespace {

constexpr int kFoodForVideo = 500;
constexpr float kSecondsToReminder = 10;
constexpr const char* kShortageText = "老板,食材不足!\n快去获取食材吧!客人们等不及了!";
constexpr const char* kShortagePlacement = "food_lack_video";

template <class Panel>
void Close() {
  UIManager::Instance().HidePanel<Panel>();
}

void GrantFood() {
  UmengDisMgr::Instance().CountOnNumber("food_lack_video");
  GameDate::Instance().AddFood(kFoodForVideo);
}

template <class Panel>
Action WatchVideo(const char* placement) {
  // Captures the bare pointer, so the placement must outlive the panel. The ones passed here are
  // string constants.
  return [placement] {
    AdControl::Instance().ShowRwAd({placement, UIManager::Instance().StillOpen<Panel>()}, [] {
      // The panel goes before the food arrives, so what reacts to the new stock doesn't meet an
      // open offer.
      Close<Panel>();
      GrantFood();
    });
  };
}

template <class Panel>
void PlayLevel() {
  // The template argument must name the panel that was opened, since that is the one hidden before
  // the level starts.
  Close<Panel>();
  UmengDisMgr::Instance().CountOnNumber("food_lack_cg");
  GameControlMgr::Instance().OnEnterGame();
}

void ShowShortage(Action close, Action video, Action go) {
  auto& panel = UIManager::Instance().ShowPopUp<FoodNoEnoughPanel>();
  panel.SetInfo(kShortageText, std::to_string(kFoodForVideo));
  panel.AddListenToBtn(std::move(close), std::move(video), std::move(go));
}

void ShowRestocking(const char* text) {
  // Counted ahead of the check below, so taps with a full store are in the number too.
  UmengDisMgr::Instance().CountOnNumber("food_icon");
  if (GameDate::Instance().FoodIsMax()) return ShowPublicTip::Instance().Show("食材已满");
  auto& panel = UIManager::Instance().ShowPopUp<GetFoodPanel>();
  panel.SetInfo(text, std::to_string(kFoodForVideo));
  panel.AddListenToBtn(Close<GetFoodPanel>, WatchVideo<GetFoodPanel>("food_video"), PlayLevel<GetFoodPanel>);
}

void PutOff() {
  Close<FoodNoEnoughPanel>();
  MainGameMgr::Instance().After(kSecondsToReminder, [] {
    const MainGameMgr& restaurant = MainGameMgr::Instance();
    if (restaurant.IsRunningGameScense.Get()) return;  // The player is getting food already.
    // The state is read when the time is up, not when the panel closes, so food gained in those
    // ten seconds ends the reminders.
    if (restaurant.GameFoodState.Get() == MainGameMgr::FoodState::No) FoodOffers::ForShortage();
  });
}

}  // namespace

void FoodOffers::ForShortage() {
  // Cleared before the panel opens; a reminder passes through here as well.
  MainGameMgr::Instance().isCanShowFoodPanel = false;
  ShowShortage(PutOff, WatchVideo<FoodNoEnoughPanel>(kShortagePlacement), PlayLevel<FoodNoEnoughPanel>);
}

void FoodOffers::ForOrder() {
  const auto watchVideo = [] {
    // The order's panel closes first, so its video pays whenever it ends.
    Close<FoodNoEnoughPanel>();
    AdControl::Instance().ShowRwAd(Placement::Unowned(kShortagePlacement), GrantFood);
  };
  ShowShortage(Close<FoodNoEnoughPanel>, watchVideo, PlayLevel<FoodNoEnoughPanel>);
}

void FoodOffers::FromCounter() {
  // The empty last action stands for the level that isn't offered here. Closing sets no reminder,
  // unlike ForShortage.
  ShowShortage(Close<FoodNoEnoughPanel>, WatchVideo<FoodNoEnoughPanel>(kShortagePlacement), {});
}

void FoodOffers::FromFoodBox() { ShowRestocking("快去获取食材吧!客人们等不及了!"); }

void FoodOffers::FromLevelButton() { ShowRestocking(kShortageText); }

}  // namespace simmer
