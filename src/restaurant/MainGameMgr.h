#pragma once

#include <string>
#include <vector>

#include "config/rows/Config_PopLevel.h"
#include "engine/core/Math.h"
#include "engine/data/OrderedMap.h"
#include "engine/time/Observable.h"
#include "foundation/Singlton.h"
#include "restaurant/manager/ButtonGlow.h"
#include "restaurant/manager/SeatBook.h"

namespace simmer {

class CanvasGroup;
class Node;

/// The restaurant's shared run-time state, and the front through which the levels and the screens reach it.
/// It saves nothing. The larger jobs are done by the classes in `manager/`.
class MainGameMgr : public Singlton<MainGameMgr> {
 public:
  /// Whether the stock covers the current order.
  enum class FoodState { No, Have, Max };
  using GameSeatInfo = SeatBook::Seat;

  /// The parameter server's answer.
  struct Levelswithc {
    std::string paramName;
    std::string paramValue;
    std::string remark;
    SIMMER_FIELDS(paramName, paramValue, remark)
  };

  MainGameMgr();

  // The restaurant's nodes; null while its scene has not been loaded.
  Node* GetMainGame();
  CanvasGroup* GetMainGmeUIRoot();
  Node* GetMainGame_Camera() { return FindInRestaurant(mMainGame_Camera, "MainGameCamera"); }
  Node* GetDynamicCanvas() { return FindInRestaurant(mDynamicCanvas, "DynamicCanvas"); }

  void HideMainGame();
  void ShowMainGame();
  void HideMainGameUI() {}
  void ShowMainGameUI();
  /// Its camera is on, no level is running and no curtain covers it.
  bool IsRestaurantOnScreen();

  /// During a level, keeps a panel's first action until a second after the return, and answers true.
  bool OnlyShowOnMainScense(Node& panel, Action action);
  void OnlyShowOnMainScense_remove(Node& panel) { mdic_delayScenseUI.Remove(&panel); }
  /// These effects are hidden during a level.
  void AddMainScenseEffect(Node& effect);
  void RemoveMainScenseEffect(Node& effect);

  // Seats and bills.
  bool IsHaveNullSeat(Node*& seat);
  /// This book and the seat table offer the same free seat.
  bool CanSeatCustomer() { return seats_.AgreesOnAFreeSeat(); }
  void UpdateSeatState(int index, bool isUse) { seats_.SetInUse(index, isUse); }
  const std::vector<GameSeatInfo>& GetDic_seatinfo() { return seats_.Seats(); }
  int EattingFoodPeople() const { return mEattingFoodPeople; }
  void SetEattingFoodPeople(int count) { mEattingFoodPeople = std::max(count, 0); }
  bool PeopleIsCanUseEat() const { return mEattingFoodPeople < SeatTael; }
  void UpdateClientTip();

  // Red envelopes.
  void ShowHBOpenPanel(const std::string& videoKey, const std::string& doubleKey = {}, Action onOpen = {});
  void ShowHbOpenPanel() { ShowHBOpenPanel("qp_hb_video"); }
  /// A won level's envelope; `onClick` runs whether it is opened or closed.
  void ShowHbOpenPanel(Action onClick);
  /// A customer who has eaten may leave a review star, and an envelope bubble, near that world position.
  void CliecnIsShowStartIcon(Vec2 customer);
  void CliecnIsShowQiPaotIcon(Vec2 customer);

  // Shortages.
  void ShowFoodNotEnoughPanel();
  /// Offers coins for a video, and answers whether they were granted.
  void VideoGetCoin(std::function<void(bool)> answer);
  double SupplementCoin() const;
  double CountSupplementCoin(double price) const;

  /// Opens the dish event's panel once for each milestone that the dishes have reached.
  void CheckAutoShowGameSchdulePanel();

  // Levels and popularity.
  int GetPlayingLevel() const;
  /// The playing level was won with that many stars: pays its food and experience, and moves on to the next.
  void AddPlayingLevl(int starts);
  /// The limit with the extra moves, which count for one start only.
  int GetGameSteps(int limit) { return limit + std::exchange(GameAddSteps, 0); }
  int GetGameFoodReward(int level, int starts) const;
  int GetLevelNeedPopu(int level) const;
  /// The next grade; at the top, the sheet's first.
  const Config_PopLevel& GetNextLvConfig(int popValue) const;
  /// `nextValue` becomes the next grade's threshold, or -1 at the top.
  std::string GetTitle(int popValue, int& nextValue) const;

  // Counting for the main quest line and today's tasks.
  void Log_ClickGetClickBtn(int amount);
  void Log_OpenHotSell(int amount);
  void Log_CompleteLevel(int amount);
  /// Takes the stock's change, which is 0 or negative.
  void Log_UseFood(int change);
  void Log_GetFood(int amount);
  void Log_SellHot(int amount);
  void Log_ServerClicent(int amount);
  void Log_ServerSpecialClient(int amount);
  void Log_OpenEarnDouble(int amount);
  void UpFoodOrStaff(int id, int amount);
  void OpenHongBao(int id, int amount);

  Observable<bool> LevelIsOpen{true};
  Observable<bool> IsRunningGameScense;
  Observable<FoodState> GameFoodState{FoodState::Have};
  /// Goes up with every change of a fixture.
  Observable<int> ManagerUpdate{1};
  bool isOnlyShowMainPanel = false;
  /// A food shortage still waits for its dialog.
  bool isCanShowFoodPanel = false;
  /// The board ignores taps while this holds: as long as any panel is shown over it.
  bool GameScenseBanClickBlock() const;
  int GameAddSteps = 0;
  /// How many collect goals the level being entered has.
  int GameTargets = 0;
  int SeatTael = 0;
  /// What every customer adds to the bill.
  double ClientTip = 0;

 private:
  Node* FindInRestaurant(Ref<Node>& cached, std::string_view name);
  /// Starts the tick that seats the head of the queue.
  void AutoCheck();
  void OnFoodState(FoodState state);
  void OnLevelRunning(bool running);
  void RunDeferredPanels();
  void CountIdleTime();

  Ref<Node> mMainGame;
  Ref<Node> mMainGameUIRoot;
  Ref<Node> mMainGame_Camera;
  Ref<Node> mDynamicCanvas;
  OrderedMap<const Node*, Action> mdic_delayScenseUI;
  std::vector<Ref<Node>> mlist_MainScenseEffect;
  int mEattingFoodPeople = 0;
  SeatBook seats_;
  ButtonGlow doubleIncomeGlow_;
  Job deferredPanels_;
  float idleSeconds_ = 0;
};

}  // namespace simmer
