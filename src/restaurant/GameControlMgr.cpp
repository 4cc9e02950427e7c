/*
 * Guides the player from the restaurant into a level and back. OnEnterGame shows the start panel
 * at once or puts a warning before it, one of whose buttons leads on to the same panel. A caller's
 * end action waits in a map, by level, until GameEndState reports the result. ExitGame shows a
 * curtain, hides the restaurant and starts the loading, and ShowRestaurantAt brings the restaurant
 * back as the curtain reports its stages.
 */
#include "restaurant/GameControlMgr.h"

#include "board/kit/AlertPopup.h"
#include "board/kit/BaseScene.h"
#include "board/kit/FileUtils.h"
#include "board/kit/StartGamePopup.h"
#include "engine/AppServices.h"
#include "foundation/IDebug.h"
#include "level/entry/Gamepanel_start.h"
#include "level/mode/NullGame.h"
#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "screens/dialogs/FoodMaxPanel.h"
#include "screens/dialogs/GukeMaxPanel.h"
#include "screens/main/MainPanel.h"
#include "screens/manage/staff/StaffDetailsPanel.h"
#include "ui/curtain/LoadingPanel.h"
#include "ui/panels/UIManager.h"
#include "ui/tips/ShowFingerManager.h"

namespace simmer {
namespace {

constexpr float kSecondsBeforeLeaving = 0.2f;

/// Opens a warning whose three buttons all close it: one goes on to the level, and one to the remedy.
template <class Warning>
void WarnBeforeLevel(void (*remedy)()) {
  const auto close = [] { UIManager::Instance().HidePanel<Warning>(); };
  const auto enter = [close] {
    close();
    GameControlMgr::Instance().ShowEnterGamePanel();
  };
  UIManager::Instance().ShowPopUp<Warning>().AddListen(close, enter, [=] {
    close();
    remedy();
  });
}

void OfferBetterWaiters() { StaffDetailsPanel::Open(LaborerData::RoleType::Waiter, true); }

void PointAtCallButton() {
  if (ShowFingerManager* hand = ShowFingerManager::Existing()) hand->ShowFinger(hand->lankePos);
}

void ShowRestaurantAt(int stage) {
  MainGameMgr& restaurant = MainGameMgr::Instance();
  // The hall is there when the curtain begins to open, so that it does not open on nothing.
  if (stage >= LoadingPanel::kLoading) restaurant.ShowMainGame();
  if (stage != LoadingPanel::kOpened) return;
  restaurant.ShowMainGameUI();
  // Clearing this also lets GameDate bring out red envelopes again, which it holds back while a
  // level runs.
  restaurant.IsRunningGameScense.Set(false);
  UIManager::Instance().ShowPopUp<MainPanel>();
}

}  // namespace

void GameControlMgr::OnEnterGame() {
  // Without food, a full queue brings no warning. When the queue and the stock are both full, only
  // the queue's warning is shown.
  const bool outOfFood = MainGameMgr::Instance().GameFoodState.Get() == MainGameMgr::FoodState::No;
  if (GameDate::Instance().CustomerIsMax() && !outOfFood)
    return WarnBeforeLevel<GukeMaxPanel>(OfferBetterWaiters);
  if (GameDate::Instance().FoodIsMax()) return WarnBeforeLevel<FoodMaxPanel>(PointAtCallButton);
  ShowEnterGamePanel();
}

void GameControlMgr::OnEnterGame(int level, EndAction isWin) {
  // Stored before a dialog can open. Entering the same level again replaces the action of the
  // earlier entry.
  mDic_gameEndAction[level] = std::move(isWin);
  NowPlayingLevel = level;
  OnEnterGame();
}

// The level shown comes from MainGameMgr, not from NowPlayingLevel, which serves the report at the
// end.
void GameControlMgr::ShowEnterGamePanel() {
  UIManager::Instance().ShowPopUp<Gamepanel_start>().SetInfo(MainGameMgr::Instance().GetPlayingLevel());
}

void GameControlMgr::OnEnterGameOnLevelScense(int numLevel) {
  const Node* node = Scenes().Find("LevelScene");
  BaseScene* map = node ? node->TryGet<BaseScene>() : nullptr;
  if (!map) return;

  // Lives are checked before the level file, so a player without lives gets this popup whatever
  // the number.
  if (Prefs().GetInt("num_lives") <= 0) {
    map->OpenPopup("Popups/BuyLivesPopup");
    IDebug::Log("弹出体力补充面板");
  } else if (FileUtils::FileExists(fmt::format("Levels/{}", numLevel))) {
    map->OpenPopup<StartGamePopup>("Popups/StartGamePopup",
                                   [=](auto& popup) { popup.LoadLevelData(numLevel); });
  } else {
    map->OpenPopup<AlertPopup>("Popups/AlertPopup",
                               [](auto& popup) { popup.SetText("This level does not exist."); });
  }
}

void GameControlMgr::GameEndState(int level, bool isWin) {
  IDebug::Log(fmt::format("{}:{}", NowPlayingLevel, isWin));
  const auto stored = mDic_gameEndAction.find(level);
  // Level 0 means that no level was entered with an action, so there is nobody to tell.
  if (level == 0 || stored == mDic_gameEndAction.end()) return;
  // The copy keeps the function alive while it runs, even if it enters the same level again and so
  // replaces the stored one.
  if (const EndAction action = stored->second) action(isWin);
  NowPlayingLevel = 0;
}

void GameControlMgr::ExitGame() {
  // Asked before anything else, because a repeated request must not raise a second curtain or hide
  // the restaurant again.
  if (!NullGame::TakeWayOut(NullGame::WayOut::ToRestaurant)) return;
  const Ref<LoadingPanel> curtain = UIManager::Instance().ShowPopUp<LoadingPanel>();
  MainGameMgr::Instance().HideMainGame();
  MainGameMgr::Instance().HideMainGameUI();
  After(kSecondsBeforeLeaving, [curtain] { curtain->SetLoadingInfo("NullGame", ShowRestaurantAt); });
}

}  // namespace simmer
