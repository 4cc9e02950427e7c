/*
 * Ties the main screen's buttons and readouts to the restaurant's systems. Start runs the bindings
 * and subscriptions once, while Show rereads the balances and lets GuideMgr greet the player. The
 * readouts live in sibling components on the same node, which this panel fetches and starts with
 * Listen. Taps either open a panel, go to MainOffers, or pass through GetCustomers and StartLevel,
 * which check first whether the action is possible.
 */
#include "screens/main/MainPanel.h"

#include "bridge/ads/AdControl.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "bridge/wechat/WeChatContral.h"
#include "people/customers/CharacterManager.h"
#include "restaurant/GameControlMgr.h"
#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/figures/DataGetMgr.h"
#include "restaurant/figures/IBaseMainPanelnfoGet.h"
#include "restaurant/inflow/AttractSystem.h"
#include "restaurant/inflow/SpecialEventSystem.h"
#include "restaurant/manager/FoodOffers.h"
#include "rewards/capsule/TwistedUI.h"
#include "rewards/newcomer/LlimitHbManager.h"
#include "rewards/newcomer/LlimitPanel.h"
#include "rewards/piggy_bank/PiggyBankUI.h"
#include "rewards/withdrawal/WithdrawUI.h"
#include "screens/daily/TaskPanel.h"
#include "screens/dialogs/HotSellAwardPanel.h"
#include "screens/fly/CoinFly.h"
#include "screens/guide/GuideMgr.h"
#include "screens/main/ActivityPanel.h"
#include "screens/main/AttractMeter.h"
#include "screens/main/BoostReadouts.h"
#include "screens/main/GuideGate.h"
#include "screens/main/MainCounters.h"
#include "screens/main/MainOffers.h"
#include "screens/manage/ManagePanel.h"
#include "screens/quests/MainTaskMgr.h"
#include "screens/settings/SetPanel.h"
#include "ui/UIExtension.h"
#include "ui/panels/UIManager.h"
#include "ui/tips/ShowPublicTip.h"

namespace simmer {
namespace {

// Gives the first reason that applies, or nullopt when customers may be called. A booked-out
// evening is named before an attract run, and that before a full queue.
std::optional<std::string> WhyDoorIsClosed() {
  const IBaseMainPanelnfoGet& figures = DataGetMgr::MainPanelInfoGet();
  if (figures.IsAdminClient()) return "当前处于包场状态,请稍后~";
  if (figures.IsAttractClient()) return "当前处于揽客状态,请稍后~";
  if (!CharacterManager::Instance().IsCanEnterLinUp()) return "当前队伍已满~";
  return std::nullopt;
}

}  // namespace

SIMMER_COMPONENT(MainPanel);

void MainPanel::FlyCoins(int count, Vec2 from) {
  const auto* screen = UIManager::Instance().GetBase<MainPanel>();
  // The coins need the icon's position as their target, so without a main panel nothing flies.
  if (screen) CoinFly::Instance().Play(count, from, screen->CoinIcon->Position());
}

void MainPanel::Start() {
  BindButtons();
  MainGameMgr::Instance().IsRunningGameScense.Subscribe(
      *this, [this](bool inLevel) { RedEffect->SetActive(!inLevel); });
  StartLinsner();
  RefrishCustomers();
  HotSellAwardPanel::OfferLeftOver();
}

void MainPanel::Show() {
  // Must come before ReadBalances, which asks DataGetMgr for the output speed.
  DataGetMgr::Init();
  GetNode().Get<MainCounters>().ReadBalances();
  UIBase::Show();
  GuideMgr::Instance().GreetOnMainScreen();
}

void MainPanel::Hide() {
  GetNode().StopTweens();  // A fade-in that is still running would bring it back.
  HideCanvasGroup(*canvasGroup);
}

void MainPanel::BindButtons() {
  // These buttons work during the tutorial as well. TryShowGuide_7 relies on it, as it asks the
  // player to press customerBtn.
  AddOverrideListen(*customerBtn, [this] { GetCustomers(); });
  AddOverrideListen(*bestSellBtn, MainOffers::OfferHotSale);
  AddOverrideListen(*limitBtn, OpenPanel<LlimitPanel>);
  AddOverrideListen(*taskBtn, OpenPanel<TaskPanel>);
  AddOverrideListen(*activityBtn, OpenPanel<ActivityPanel>);

  // From here on taps do nothing until the tutorial is over.
  AddGatedListen(*levelBtn, [this] { StartLevel(); });
  AddGatedListen(*iconBtn, OpenPanel<SetPanel>);
  AddGatedListen(*cashBtn, [] { UIManager::Instance().ShowPopUp<WithdrawUI>().UpdateUI(); });
  AddGatedListen(*saveMoneyBtn, OpenPanel<PiggyBankUI>);
  AddGatedListen(*CoinAddBtn, MainOffers::OfferCoins);
  AddGatedListen(*doubleAwardBtn, MainOffers::OfferDoubleEarnings);
  AddGatedListen(*manageBtn, OpenPanel<ManagePanel>);
  AddGatedListen(*orderSystemBtn, OpenPanel<TwistedUI>);
  AddGatedListen(*RedBtn, [] { MainGameMgr::Instance().ShowHBOpenPanel("player_video"); });
}

void MainPanel::StartLinsner() {
  GetNode().Get<BoostReadouts>().Listen();
  GetNode().Get<MainCounters>().Listen();

  // A booked-out evening and an attract run both keep ordinary customers out.
  SpecialEventSystem::Instance().NowSpecialType.Subscribe(*this, [](SpecialType type) {
    // Only closes the door; the end of the evening does not open it again here.
    if (type == SpecialType::BaoChang) GameDate::Instance().SetClientIsCanEnter(false);
  });
  AttractSystem::Instance().AttractState.Subscribe(*this, [](AttractSystem::AttractInfoState) {
    // Asks the system instead of using the state passed in, so the door closes only if a run is
    // really on.
    if (AttractSystem::Instance().IsAttracting()) GameDate::Instance().SetClientIsCanEnter(false);
  });
  if (AdControl::Instance().isShowAd) WeChatContral::Instance().Init();
}

void MainPanel::RefrishCustomers() { GetNode().Get<AttractMeter>().Listen(); }

// The checks come before the charge is spent, so a closed door costs nothing. Without a charge
// left, the player is offered a video instead.
void MainPanel::GetCustomers() {
  // Counted before the checks, so refused taps are in the number too.
  UmengDisMgr::Instance().CountOnNumber("customer_icon");
  if (const auto refusal = WhyDoorIsClosed()) return ShowPublicTip::Instance().Show(*refusal);
  if (!AttractSystem::Instance().Expend(1)) return MainOffers::OfferQuickAttraction();

  // Reached only after a charge was spent, so the quest and the limited task count real calls.
  MainTaskMgr::Instance().AddTaskData(kQuestCallCustomers, 1);
  LlimitHbManager::Instance().AddTaskFill(LimitTaskType::Hand_getCustomer, 1);
  CharacterManager::Instance().GetCustomer();
}

void MainPanel::StartLevel() {
  // While levels are closed, the button leads to the food offers instead.
  if (!MainGameMgr::Instance().LevelIsOpen.Get()) return FoodOffers::FromLevelButton();
  GameControlMgr::Instance().OnEnterGame();
}

// Also switches the button to its meter face, not just the numbers.
void MainPanel::HotSellRefrish() { GetNode().Get<BoostReadouts>().ShowHotSellMeter(); }

}  // namespace simmer
