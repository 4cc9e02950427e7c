#include "restaurant/startup/MainGame.h"

#include "bridge/analytics/UmengDisMgr.h"
#include "config/DefautConfig.h"
#include "foundation/MonoSingleton.h"
#include "level/mode/MainGame.h"
#include "people/customers/CharacterManager.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/boosts/ActivitySystem.h"
#include "restaurant/boosts/HotSellControl.h"
#include "restaurant/figures/DataGetMgr.h"
#include "restaurant/fixtures/GameScenceManger.h"
#include "restaurant/inflow/AttractSystem.h"
#include "restaurant/inflow/CustomerRush.h"
#include "restaurant/inflow/SpecailEventControl.h"
#include "restaurant/inflow/SpecialEventSystem.h"
#include "restaurant/offline/OutlineMgr.h"
#include "restaurant/seats/DeskControl.h"
#include "restaurant/startup/MGameInitMgr.h"
#include "rewards/economy/ConfigMgr.h"
#include "rewards/envelope_table/HBManger.h"

namespace simmer {
namespace {

constexpr int kMostCharges = 10;
constexpr float kSecondsPerCharge = 30;
constexpr int kQuickAttractionsADay = 15;
constexpr float kCurtainSeconds = 0.5f;

}  // namespace

SIMMER_COMPONENT(MainGame);

MainGame* MainGame::m_this() { return InstanceOf<MainGame>(); }

void MainGame::Awake() {
  UmengDisMgr::Instance().CountOnPeoples("FirstEnterLoadingsuccess");
  MGameInitMgr::Init();
  MGameInitMgr::RunAll();
  InstanceOf<MainGame>() = this;

  DefautConfig::Init();
  DeskData::Init();
  ActivitySystem::Instance().Init();
  HotSellControl::Instance().Init();
  AttractSystem::Instance().Init(kMostCharges, kSecondsPerCharge, kQuickAttractionsADay);
  SpecialEventSystem::Instance().Init();
  HBManger::Instance().Init();
  ConfigMgr::Instance().Init();

  // The people and the main screen count on these when they start.
  DataGetMgr::Init();
  DeskControl::Instance().Init();
}

void MainGame::Start() {
  MainGameMgr::Instance().UpdateClientTip();
  GameScenceManger::Instance().LoadGameScence();
  CustomerRush::Instance().Begin([] { CharacterManager::Instance().GetCustomer(); });
  SpecailEventControl& visits = *Scenes().FindFirst<SpecailEventControl>();
  visits.StartRoutine(visits.IE_Start());
  StartRoutine(GreetReturningPlayer());
}

// A game that opens in the restaurant greets a returning player under the curtain as it lifts, so that the
// bare restaurant shows at no moment between the two; by the time the curtain is up, a game that opens in a
// level has already left the restaurant, and greets the player once back, as does one that has left it by
// then.
Routine MainGame::GreetReturningPlayer() {
  const Pebblor::MainGame* levelMode = InstanceOf<Pebblor::MainGame>().Get();
  const bool opensInLevel = levelMode && levelMode->IsEnabled();
  // The interface takes its panels in from the first frame.
  co_await NextFrame();
  const bool greeted = !opensInLevel && MainGameMgr::Instance().IsRestaurantOnScreen();
  if (greeted) OutlineMgr::Instance().IsShowWindows();
  co_await tween::Fade(AllMaskCanvasgroup->GetNode(), 0, kCurtainSeconds).Eased(Ease::Linear);
  if (greeted) co_return;
  co_await Until([] { return MainGameMgr::Instance().IsRestaurantOnScreen(); });
  OutlineMgr::Instance().IsShowWindows();
}

}  // namespace simmer
