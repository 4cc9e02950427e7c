/*
 * Runs a waiter as one endless routine, Work, that looks at the kitchen first and at calling
 * customers second. Deliver carries out a finished pot, TakeOrder takes an order, and with neither
 * he goes home or pauses before looking again. Walks go through CharacterControl, whose arrival
 * callback sets the standing pose, while Update picks the running animation, with isServe choosing
 * the set. A customer is tested again after a walk or pause, before being told anything.
 */
#include "people/staff/WaiterControl.h"

#include "foundation/GameVersionControl.h"
#include "foundation/IDebug.h"
#include "people/customers/GamePeopleAI.h"
#include "people/kitchen/ClientClickFoodMgr.h"
#include "people/kitchen/CookingMgr.h"
#include "people/skeletons/SpineControl.h"
#include "people/staff/Haste.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/food/EnergyMgr.h"
#include "screens/guide/GuideMgr.h"
#include "screens/talk/RoleWordManager.h"

namespace simmer {

using enum WaiterSpine_Action;

namespace {

constexpr float kIdlePoll = 1;
constexpr float kFoodPoll = 0.1f;
constexpr float kPickUpSeconds = 0.2f;
constexpr float kPauseBeforeBow = 0.5f;

bool IsAnOrderToTake() {
  return GameVersionControl::VersionIndex() == 1 && ClientCallMgr::Instance().IsHaveNeedServeClient();
}

bool SitsOnTheRight(const GamePeopleAI& customer) { return customer.orderPoint->LocalPosition().x > 0; }

void Say(TalkBox& bubble, RoleWordManager::RoleState situation) {
  RoleWordManager::Instance().ShowTalkBox(RoleWordManager::RoleType::Waiter, situation, bubble);
}

}  // namespace

SIMMER_COMPONENT(WaiterControl);

void WaiterControl::OnEnable() {
  if (!spineObj.mObj) Hold(SpineControl::Instance().GetWaiterObj());
}

void WaiterControl::Start() {
  StartRoutine(Work());
  // With moveSpeed 1.5 a hot sale gives 3 to both the walk and the animation, so the legs keep
  // pace with the ground covered.
  FollowHaste(*this, [this](float haste) {
    characterControl->SetSpeed(moveSpeed * haste);
    spineObj.SetAniSpeed(moveSpeed * haste);
  });
  GetTalkBox();
}

void WaiterControl::Update() {
  ShowRun(isServe ? Runs{Left_Run_Table, Right_Run_Table, Forward_Run_Table, Back_Run_Table}
                  : Runs{Left_Run, Right_Run, Forward_Run, Back_Run});
  SortByHeight();
}

Routine WaiterControl::Work() {
  while (true) {
    // Kept for the whole round: after a delivery he goes straight on to a caller, and walks home
    // if there is none he can serve.
    const bool delivers = CookingMgr::Instance().IsHaveCookedFood();
    if (delivers) co_await Deliver();
    const bool isCalled = IsAnOrderToTake();
    if (GamePeopleAI* customer = isCalled ? CallerWithFood() : nullptr) {
      co_await TakeOrder(customer, delivers);
    } else if (delivers) {
      co_await Walk(sPawnPos);
    } else {
      // A caller who could not be served yet is looked at again after 0.1 seconds; with no call
      // the next look comes after 1.
      co_await Seconds(isCalled ? kFoodPoll : kIdlePoll);
    }
  }
}

Routine WaiterControl::Deliver() {
  CookingMgr& kitchen = CookingMgr::Instance();
  const Ref<Node> client = kitchen.GetCookedfoodInfo().client;
  const Ref<GamePeopleAI> customer = client ? client->TryGet<GamePeopleAI>() : nullptr;
  const Ref<Node> table = customer ? customer->servePoint : nullptr;
  const WaiterSpine_Action facingDiner = customer && SitsOnTheRight(*customer) ? Right_Idle : Left_Idle;

  co_await Walk(kitchen.DishPoint());
  IDebug::Log("开始送餐---");
  isServe = true;
  kitchen.RomveDishPoint(kitchen.DishPoint());
  co_await Seconds(kPickUpSeconds);
  co_await Walk(table, facingDiner);
  isServe = false;
  if (customer) {
    customer->Serve();
    ClientCallMgr::Instance().ClientCancelCall(*client);
  }
  IDebug::Log("送餐完毕");
  Say(GetTalkBox(), RoleWordManager::RoleState::State_1);
}

// Call it once IsAnOrderToTake has found a caller, as Work does. The stock's answer goes to
// GameFoodState either way, and a customer whose dish is not covered gets OrderCallback(false).
GamePeopleAI* WaiterControl::CallerWithFood() {
  auto& customer = ClientCallMgr::Instance().GetNeedServeClient()->Get<GamePeopleAI>();
  const int dish = ClientClickFoodMgr::Instance().ClientClickFood(customer.GetNode());
  const bool hasFood = EnergyMgr::Instance().IsFullFood(dish);
  MainGameMgr::Instance().GameFoodState.Set(hasFood ? MainGameMgr::FoodState::Have
                                                    : MainGameMgr::FoodState::No);
  if (hasFood) return &customer;
  customer.OrderCallback(false);
  return nullptr;
}

Routine WaiterControl::TakeOrder(Ref<GamePeopleAI> customer, bool afterDelivery) {
  const CookingList kind = ClientCallMgr::Instance().TakeCall(customer->GetNode());
  // Chosen before the waits, while she is known to be there.
  const WaiterSpine_Action bow = SitsOnTheRight(*customer) ? Right_Bown : Left_Bown;
  customer->ShowOrder();
  // He turns to her: what he said at the last table would cover her dish once he stands beside her.
  GetTalkBox().HideLine();
  co_await Walk(customer->orderPoint);
  co_await Seconds(kPauseBeforeBow);
  GuideMgr::Instance().TryShowGuide_103();

  if (!afterDelivery) {
    Say(GetTalkBox(), RoleWordManager::RoleState::State);
    // His answer takes the place of her dish, which it would cover.
    if (customer) customer->GetTalkBox().HideDishes();
  }
  UpdateAniState(bow);
  if (customer) customer->mRunningLineType.Set(GamePeopleAIState::EatTingArea_OrderIng);
  co_await Seconds(GamePeopleAI::orderSpeed);

  // Without her nothing reaches the kitchen, and he just goes home.
  if (customer) {
    customer->mRunningLineType.Set(GamePeopleAIState::Seasoning_Enter);
    CookingMgr::Instance().AddCookingInfo(kind, customer->GetNode());
  }
  if (afterDelivery) IDebug::Log("上报顾客点餐,厨师开始准备");
  // Not awaited, so Work can look for the next job while he walks; a new target replaces this one.
  MoveTo(sPawnPos);
}

Routine WaiterControl::Walk(Ref<Node> target, WaiterSpine_Action standing) {
  MoveTo(target, standing);
  // Without a target GoToPoint has already run the callback and left any earlier request alone, so
  // waiting on HasTarget could mean waiting for that older walk.
  if (target) co_await Until([this] { return !characterControl->HasTarget(); });
}

void WaiterControl::MoveTo(const Node* target, WaiterSpine_Action standing) {
  characterControl->GoToPoint(target, [this, standing] { UpdateAniState(standing); });
}

}  // namespace simmer
