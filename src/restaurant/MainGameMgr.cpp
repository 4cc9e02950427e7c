/*
 * Links what happens in the restaurant to the effects, dialogs, music and task counters that react
 * to it. The constructor subscribes to the food state, both boosts, the attraction and the level
 * flag, so much of the work here begins with a changed observable instead of a direct call.
 * `IsRunningGameScense` is the central switch: while it is set, the restaurant's canvas and
 * effects are hidden, shortages are muted and panels wait in a queue. Offers, popularity and
 * rewards are handed on to other classes, and the counting methods turn one event into progress
 * for up to three task lists.
 */
#include "restaurant/MainGameMgr.h"

#include "bridge/ads/AdControl.h"
#include "bridge/analytics/UMCheck.h"
#include "config/GameTableExtension.h"
#include "config/rows/Config_decoration.h"
#include "engine/Widgets.h"
#include "engine/input/InputState.h"
#include "foundation/IDebug.h"
#include "restaurant/GameDate.h"
#include "restaurant/boosts/ActivitySystem.h"
#include "restaurant/boosts/HotSellControl.h"
#include "restaurant/fixtures/FitmentControl.h"
#include "restaurant/food/LevelFoodMgr.h"
#include "restaurant/inflow/AttractSystem.h"
#include "restaurant/manager/CoinShortage.h"
#include "restaurant/manager/CustomerDrops.h"
#include "restaurant/manager/EnvelopeOffers.h"
#include "restaurant/manager/FoodOffers.h"
#include "restaurant/manager/HuoguoAutoShowPanelData.h"
#include "restaurant/player/LevelInfoMgr.h"
#include "restaurant/player/Popularity.h"
#include "rewards/newcomer/LlimitHbManager.h"
#include "rewards/plan/SevenWithdrawDataMgr.h"
#include "screens/daily/TodayCompleteTaskMgr.h"
#include "screens/guide/GuideMgr.h"
#include "screens/main/MainPanel.h"
#include "screens/manage/Spending.h"
#include "screens/quests/MainTaskMgr.h"
#include "ui/UIExtension.h"
#include "ui/curtain/LoadingPanel.h"
#include "ui/effects/EffectName.h"
#include "ui/effects/GameEffectMgr.h"
#include "ui/panels/UIManager.h"
#include "ui/sound/MusicManager.h"

namespace simmer {
namespace {

constexpr float kSecondsToIdleVideo = 300;
constexpr float kSecondsToDeferredPanels = 1;

void CountForQuest(int type, int amount) { MainTaskMgr::Instance().AddTaskData(type, amount); }
void CountForToday(DailyTaskType type, int amount) {
  TodayCompleteTaskMgr::Instance().AddCompaletes(type, amount);
}
void CountForNewcomer(LimitTaskType type, int amount) {
  LlimitHbManager::Instance().AddTaskFill(type, amount);
}

void CountAttraction(AttractSystem::AttractInfoState state) {
  // Counts only the step into `AttractIng`, so leaving that state again adds nothing.
  if (state != AttractSystem::AttractInfoState::AttractIng) return;
  SevenWithdrawDataMgr::Instance().AddTaskData(kPlanQuickAttraction, 1);
  CountForNewcomer(LimitTaskType::Use_quickGetCustomer, 1);
}

}  // namespace

MainGameMgr::MainGameMgr() {
  GameFoodState.Subscribe(*this, [this](FoodState state) { OnFoodState(state); });
  // `ClientTip` is a stored sum that starts at 0, so without this call the fixtures already in use
  // would add nothing until the next update.
  UpdateClientTip();
  HotSellControl::Instance().NowActiveType.Subscribe(*this, [](HotActiveType type) {
    // Every type but `HotTime` puts the light out and brings the restaurant's music back, so the
    // end of a sale needs no handler of its own.
    const bool hot = type == HotActiveType::HotTime;
    GameEffectMgr::Instance().ShowFrameLight(hot);
    MusicManager::Instance().PlayMusic(hot ? "sailing_time_bgm" : "main_restaurant_bgm");
  });
  ActivitySystem::Instance().NowActiveType.Subscribe(*this, [this](ActiveType type) {
    // `HotTime` matches neither test and leaves the glow as it is.
    if (type == ActiveType::EarnTime)
      doubleIncomeGlow_.Light(EffectName::effect_shouyifanbei01, &MainPanel::doubleAwardBtn);
    if (type == ActiveType::None) doubleIncomeGlow_.PutOut();
  });
  AttractSystem::Instance().AttractState.Subscribe(*this, CountAttraction);
  IsRunningGameScense.Subscribe(*this, [this](bool running) { OnLevelRunning(running); });
  AutoCheck();
  UMCheck::Init();
  EveryFrame([this] { CountIdleTime(); });
}

void MainGameMgr::AutoCheck() {
  Every(1, [this] { seats_.SeatNextCustomer(); });
}

Node* MainGameMgr::GetMainGame() {
  if (!mMainGame) mMainGame = Scenes().Find("MainGameAear");
  return mMainGame;
}

// An empty cache is searched again on each call, so asking before the scene is loaded gives null
// now and can still succeed later. `GetMainGame` has to come first, because it fills `mMainGame`,
// which is the root of the search.
Node* MainGameMgr::FindInRestaurant(Ref<Node>& cached, std::string_view name) {
  if (!cached && GetMainGame()) cached = mMainGame->Find(name);
  return cached;
}

CanvasGroup* MainGameMgr::GetMainGmeUIRoot() {
  Node* root = FindInRestaurant(mMainGameUIRoot, "UIRoot");
  return root ? &root->Group() : nullptr;
}

void MainGameMgr::HideMainGame() {
  IDebug::Log("HideMainGame");
  // Only the camera is switched; the restaurant's nodes, timers and subscriptions carry on behind
  // it.
  if (Node* camera = GetMainGame_Camera()) camera->SetActive(false);
}

void MainGameMgr::ShowMainGame() {
  if (Node* camera = GetMainGame_Camera()) camera->SetActive(true);
}

void MainGameMgr::ShowMainGameUI() {
  if (CanvasGroup* root = GetMainGmeUIRoot()) ShowCanvasGroup(*root);
}

bool MainGameMgr::GameScenseBanClickBlock() const { return UIBase::AnyCatchesTaps(); }

bool MainGameMgr::IsRestaurantOnScreen() {
  const Node* camera = GetMainGame_Camera();
  const UIBase* curtain = UIManager::Instance().GetBase<LoadingPanel>();
  // A curtain that does not exist counts as not covering, while a camera that does not exist means
  // the restaurant is not on screen.
  return camera && camera->IsActive() && !IsRunningGameScense.Get() && !(curtain && curtain->IsShowing());
}

bool MainGameMgr::OnlyShowOnMainScense(Node& panel, Action action) {
  // False tells the caller to show the panel itself, since the action is neither run nor kept.
  if (!IsRunningGameScense.Get()) return false;
  // The queue is keyed by the panel's address and does not look at the panel again before running
  // its action, so a panel that goes away earlier has to be taken out with
  // `OnlyShowOnMainScense_remove`.
  if (!mdic_delayScenseUI.Contains(&panel)) mdic_delayScenseUI.Set(&panel, std::move(action));
  return true;
}

void MainGameMgr::AddMainScenseEffect(Node& effect) {
  // Removing first keeps one entry per effect, however often it is added. Adding does not change
  // its visibility; `OnLevelRunning` does that at the next switch.
  RemoveMainScenseEffect(effect);
  mlist_MainScenseEffect.push_back(effect);
}

void MainGameMgr::RemoveMainScenseEffect(Node& effect) { std::erase(mlist_MainScenseEffect, &effect); }

void MainGameMgr::OnFoodState(FoodState state) {
  // During a level, whatever state arrives is turned back into `Have`, and no shortage is noted.
  if (IsRunningGameScense.Get()) return GameFoodState.Set(FoodState::Have);
  if (state != FoodState::No) return;
  // The note is made before the dialog is tried and stays when `isOnlyShowMainPanel` is false, so
  // the shortage can still be shown later.
  isCanShowFoodPanel = true;
  if (isOnlyShowMainPanel) ShowFoodNotEnoughPanel();
}

void MainGameMgr::OnLevelRunning(bool running) {
  // Panels stay queued when the next level begins before they had their turn.
  deferredPanels_.Stop();
  if (running) {
    HideCanvasGroup(GetDynamicCanvas());
  } else {
    ShowCanvasGroup(GetDynamicCanvas());
    // The job is kept in a member so that the next switch can stop it: a level begun half a second
    // after the last one leaves the queue whole for the following return.
    deferredPanels_ = After(kSecondsToDeferredPanels, [this] { RunDeferredPanels(); });
  }
  for (const Ref<Node>& effect : mlist_MainScenseEffect) {
    if (effect) effect->SetActive(!running);
  }
}

void MainGameMgr::RunDeferredPanels() {
  // The queue is emptied before the first action runs, so an action that queues or removes a panel
  // changes the new map and not the one being walked. Removing a panel from here on no longer
  // holds back its action in this batch.
  for (const auto& [panel, show] : std::exchange(mdic_delayScenseUI, {})) show();
}

void MainGameMgr::CountIdleTime() {
  // A press clears the count before this frame is added, so only an unbroken 300 seconds reaches
  // the limit. The count then starts over, and 600 untouched seconds ask for the video twice.
  // Levels are not excluded.
  if (Input().Pressed()) idleSeconds_ = 0;
  idleSeconds_ += DeltaTime();
  if (idleSeconds_ < kSecondsToIdleVideo) return;
  idleSeconds_ = 0;
  AdControl::Instance().ShowRwAd(Placement::Unowned("gj_video"));
}

bool MainGameMgr::IsHaveNullSeat(Node*& seat) {
  const GameSeatInfo* free = seats_.FirstFree();
  seat = free ? free->seat.Get() : nullptr;
  // The answer rests on the book's entry and not on its node, so test `seat` itself before using
  // it.
  return free != nullptr;
}

void MainGameMgr::UpdateClientTip() {
  // The sum is rebuilt from zero, so repeated calls do not add up. With fixtures of 3 and 5 coins
  // in use and one of 4 not in use, the tip is 8. Call it after a fixture changes, as nothing here
  // refreshes the sum by itself.
  ClientTip = 0;
  for (const FitmentLookInfo& fixture : FitmentControl::Instance().GetAllInfo()) {
    if (fixture.IsUsing) ClientTip += Tables().At<Config_decoration>(fixture.ID).RewardCoin;
  }
  IDebug::Log(fmt::format("小费更新:{}", ClientTip));
}

void MainGameMgr::ShowHBOpenPanel(const std::string& videoKey, const std::string& doubleKey, Action onOpen) {
  EnvelopeOffers::Offer(videoKey, doubleKey, std::move(onOpen));
}

void MainGameMgr::ShowHbOpenPanel(Action onClick) { EnvelopeOffers::OfferForWonLevel(std::move(onClick)); }

void MainGameMgr::CliecnIsShowStartIcon(Vec2 customer) { CustomerDrops::DropStar(customer); }

void MainGameMgr::CliecnIsShowQiPaotIcon(Vec2 customer) { CustomerDrops::DropBubble(customer); }

void MainGameMgr::ShowFoodNotEnoughPanel() { FoodOffers::ForShortage(); }

void MainGameMgr::VideoGetCoin(std::function<void(bool)> answer) {
  CoinShortage::OfferCoins(std::move(answer));
}

double MainGameMgr::SupplementCoin() const { return CoinShortage::CoinGrant(); }

double MainGameMgr::CountSupplementCoin(double price) const { return CoinShortage::CoinGrantFor(price); }

void MainGameMgr::CheckAutoShowGameSchdulePanel() {
  if (HuoguoAutoShowPanelData::Instance().TakeMilestone()) GuideMgr::Instance().ShowGuide_112();
}

int MainGameMgr::GetPlayingLevel() const { return GameDate::Instance().GetPlayingLevel(); }

void MainGameMgr::AddPlayingLevl(int starts) {
  // Read before the level moves on, so the food is that of the level just won: winning level 7
  // pays the reward for 7 and then stores 8.
  const int won = GetPlayingLevel();
  GameDate::Instance().AddFood(GetGameFoodReward(won, starts));
  GameDate::Instance().SetPlayingLevel(won + 1);
  LevelInfoMgr& player = LevelInfoMgr::Instance();
  player.AddEx(player.GetEXOnPasslevel());
}

int MainGameMgr::GetGameFoodReward(int level, int starts) const {
  return LevelFoodMgr::Instance().GetReward(level, starts);
}

int MainGameMgr::GetLevelNeedPopu(int level) const { return Popularity::NeededForLevel(level); }

const Config_PopLevel& MainGameMgr::GetNextLvConfig(int popValue) const {
  const Config_PopLevel* next = Popularity::NextGrade(popValue);
  // The return type is a reference and needs some row even at the top, so the result alone does
  // not show that the top is reached. Use `GetTitle` for that, whose `nextValue` is then -1.
  return next ? *next : Tables().GetList<Config_PopLevel>().at(0);
}

std::string MainGameMgr::GetTitle(int popValue, int& nextValue) const {
  const Config_PopLevel* next = Popularity::NextGrade(popValue);
  nextValue = next ? next->NeedPop : -1;
  return Popularity::Title(popValue);
}

void MainGameMgr::Log_ClickGetClickBtn(int amount) {
  CountForQuest(kQuestSolicitCustomers, amount);
  CountForToday(DailyTaskType::SolicitCustomers, amount);
}

void MainGameMgr::Log_OpenHotSell(int amount) {
  CountForQuest(kQuestStartHotSales, amount);
  CountForNewcomer(LimitTaskType::Start_hotSell, amount);
  CountForToday(DailyTaskType::OpenHotSell, amount);
}

void MainGameMgr::Log_CompleteLevel(int amount) {
  CountForQuest(kQuestWinLevels, amount);
  CountForNewcomer(LimitTaskType::PassLevel, amount);
  CountForToday(DailyTaskType::CompleteLevel, amount);
}

void MainGameMgr::Log_OpenEarnDouble(int amount) {
  CountForQuest(kQuestDoubleIncome, amount);
  CountForNewcomer(LimitTaskType::Start_doubleEarn, amount);
  CountForToday(DailyTaskType::OpenHotSell, amount);
  CountForToday(DailyTaskType::DoubleEarnings, amount);
}

// The sign is turned because the quest counts upwards: a stock change of -3 adds 3.
void MainGameMgr::Log_UseFood(int change) { CountForQuest(kQuestUseFood, -change); }
void MainGameMgr::Log_GetFood(int amount) { CountForQuest(kQuestGetFood, amount); }
void MainGameMgr::Log_SellHot(int amount) {
  CountForToday(DailyTaskType::SellHotpot, amount);
  CountForNewcomer(LimitTaskType::Sell_hotPotNum, amount);
}
void MainGameMgr::Log_ServerClicent(int amount) { CountForQuest(kQuestServeCustomers, amount); }
// `id` is used directly as the quest type, so it has to be a value the main quest line knows. Only
// the research purchase also moves the newcomer task.
void MainGameMgr::UpFoodOrStaff(int id, int amount) {
  CountForQuest(id, amount);
  if (id == static_cast<int>(Purchase::Research)) CountForNewcomer(LimitTaskType::Unlock_hotPot, amount);
}

void MainGameMgr::OpenHongBao(int id, int amount) { CountForQuest(id, amount); }

void MainGameMgr::Log_ServerSpecialClient(int amount) {
  CountForToday(DailyTaskType::ReceivingSpecialCustomers, amount);
  CountForNewcomer(LimitTaskType::Reception_SpecialCustomer, amount);
}

}  // namespace simmer
