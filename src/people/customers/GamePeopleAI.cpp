/*
 * Leads a pooled customer from the street through door queue, seat, sauce bar, meal and cash desk
 * and out again. Start subscribes RunStep to mRunningLineType, so a new state calls its step, and
 * that step enters the next state from an arrival, a queue report or a timer. The meal waits for
 * two independent events: the return with sauce, kept in isDrop, and the dish, kept in isArrive.
 * wayPointIndex_ selects the next queue and must advance together with the states.
 */
#include "people/customers/GamePeopleAI.h"

#include "bridge/analytics/UmengDisMgr.h"
#include "config/ConfigGetMgr.h"
#include "foundation/GameVersionControl.h"
#include "foundation/IDebug.h"
#include "people/customers/CharacterManager.h"
#include "people/customers/Dining.h"
#include "people/kitchen/ClientClickFoodMgr.h"
#include "people/kitchen/CookingMgr.h"
#include "people/queues/GamePeopleAIBaseConfig.h"
#include "people/queues/RegisterMgr.h"
#include "people/skeletons/SpineControl.h"
#include "people/staff/CashierRoleControl.h"
#include "people/staff/Haste.h"
#include "people/staff/WelComeManger.h"
#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/boosts/ActivitySystem.h"
#include "restaurant/food/EnergyMgr.h"
#include "restaurant/manager/FoodOffers.h"
#include "restaurant/seats/DeskControl.h"
#include "restaurant/seats/DeskItem.h"
#include "rewards/capsule/OrderSystem.h"
#include "screens/guide/GuideMgr.h"
#include "screens/talk/RoleWordManager.h"
#include "screens/talk/ShowDishes.h"

namespace simmer {

using enum Spine_Action;

namespace {

constexpr int kDoorWayPoint = 2;
// The door index 2 is raised when the customer leaves the door queue and again when he leaves the
// sauce bar, which gives 4. Diners who skip those steps are set to it directly.
constexpr int kCashDeskWayPoint = 4;
constexpr Vec2 kLinePos{-0.4f, 2.4f};
constexpr Vec2 kSauceLinePos{-10, 2.4f};

const Config_scense& Settings() { return *ConfigGetMgr::Instance().mConfig(); }

void Say(TalkBox& bubble, RoleWordManager::RoleState situation, Vec2 pos) {
  RoleWordManager::Instance().ShowTalkBox(RoleWordManager::RoleType::Customer, situation, bubble, 0, {}, pos);
}

}  // namespace

SIMMER_COMPONENT(GamePeopleAI);

// The component is reused from the pool, so everything the last visit left behind is reset here.
// The skeleton comes first because the lines after it use it, and the state comes last so that its
// step finds the fresh values.
void GamePeopleAI::OnEnable() {
  Hold(SpineControl::Instance().GetNoUsing());
  spineObj.SetOrderLayer(kStreetOrder);
  spineObj.spine->InitSpine(true, 0, CustomerType::Man);

  wayPointIndex_ = kDoorWayPoint;
  num = 0;
  orderPoint = servePoint = searchMask_ = dishPos_ = seatPoint_ = nullptr;
  isDrop = isArrive = IsRecover = false;
  canSearch_ = true;
  streetOrder_ = {};
  pace_ = PaceAt(1);
  Enter(State::None);
}

void GamePeopleAI::OnDisable() {
  // Stops the wait for a seat from running on after the customer has gone back to the pool.
  patience_.Stop();
  // While the app closes, the skeleton is not handed back, so SpineControl is not called during
  // shutdown.
  if (!App::Current().IsClosing()) SpineControl::Instance().Recycle(spineObj);
}

void GamePeopleAI::Start() {
  mRunningLineType.Subscribe(*this, [this](State state) { RunStep(state); });
  FollowHaste(*this, [this](float haste) { SetHaste(haste); });
  ActivitySystem::Instance().NowActiveType.Subscribe(*this, [](ActiveType boost) {
    if (boost == ActiveType::EarnTime) IDebug::Log("热卖收益");
  });
}

void GamePeopleAI::Update() {
  streetOrder_.Apply(GetNode().LocalPosition(), *spineObj.mObj);
  ShowRun({Left_Run, Right_Run, Forward_Run, Back_Run});
  SortByHeight();
  // The steps set canSearch_ alone; it reaches the walker here, once a frame. The seat's mask is
  // shown exactly while searching is off, that is, while the guest sits. There is no mask before
  // TakeSeat or after LeaveTable.
  characterControl->ai->canSearch = canSearch_;
  if (searchMask_) searchMask_->SetActive(!canSearch_);
}

// Times are divided by haste while speeds are multiplied by it: at haste 2, a meal set to 10
// seconds takes 5. A timer that has already started keeps its length, since it was given the old
// value.
GamePeopleAI::Pace GamePeopleAI::PaceAt(float haste) {
  return {Settings().EatTime / haste, Settings().CustomerSauceTime / haste,
          Settings().CustomerPayTime / haste};
}

void GamePeopleAI::SetHaste(float haste) {
  characterControl->SetSpeed(Settings().CustomerSpeed * haste);
  spineObj.SetAniSpeed(Settings().CustomerSpeed * haste);
  pace_ = PaceAt(haste);
}

void GamePeopleAI::RunStep(State state) {
  switch (state) {
    case State::None: return Arrive();
    case State::WaitArea_LineUp: return JoinDoorQueue();
    case State::WaitArea_Pause: return CharacterManager::Instance().AddLineUp(*this);
    case State::WaitArea_Leave: return GiveUp();
    case State::WaitArea_OnExit: return LeaveDoorQueue();
    case State::EatTingArea_Enter: return GoToSeat();
    case State::EatTingArea_Order: return CallWaiter();
    case State::EatTingArea_OrderIng: return Sit(Seat_Idle);
    case State::Seasoning_Enter: return GoToSauceBar();
    case State::Seasoning_LineUp: return JoinSauceQueue();
    case State::Seasoning_Stay: return TakeSauce();
    case State::Seasoning_Exit: return ReturnToSeat();
    case State::EatTingArea_Eat: return EatFood();
    case State::EatTingArea_OnExit: return LeaveTable();
    case State::CheckOutArea_Enter: return GoToCashDesk();
    case State::CheckOutArea_LinUp: return JoinCashQueue();
    case State::CheckOutArea_Stay: return CheckOut();
    case State::CheckOutArea_OnExit: return LeaveCashDesk();
    case State::Eat_End: return WalkOut();
    // These states have no step of their own; something else must move the customer on. For
    // EatTingArea_Waiting, that is the sauce or the dish, whichever comes second. Without a
    // default case, a compiler that checks enum switches can point out a state that was added but
    // not handled.
    case State::LinUp:
    case State::WaitArea_Enter:
    case State::EatTingArea_Waiting: return;
  }
}

void GamePeopleAI::WalkTo(PointType point, Action arrived) {
  characterControl->GoToPoint(WayPointManager::GetPointTransfrom(point), std::move(arrived));
}

void GamePeopleAI::WalkToQueue(State state) {
  // The queue follows from wayPointIndex_, so the index must be advanced before this call. If no
  // queue is registered for it, the customer neither walks nor changes state.
  const WayPointInfo* queue = RegisterMgr::GetRegister(GamePeopleAIBaseConfig::GetLineUpType(wayPointIndex_));
  if (!queue) return;
  characterControl->GoToPoint(&queue->GetNode(), [this, state] {
    UpdateAniState(Right_Idle);
    spineObj.SetOrderLayer(kHallOrder);
    Enter(state);
  });
}

// The report tells whether the customer got a place and whether he still stands behind others. The
// handlers move on to the next state when the second flag is false, so they rely on a further
// report once a waiting customer reaches the front.
void GamePeopleAI::GotoLineUp(LineUpPlace::Report mLineUpState) {
  place_.Join(*characterControl, GamePeopleAIBaseConfig::GetLineUpType(wayPointIndex_),
              std::move(mLineUpState));
}

void GamePeopleAI::Despawn() { CharacterManager::Instance().DespawnCharacter(*characterControl); }

// From the street to a seat.

void GamePeopleAI::Arrive() {
  // Counts the customer as entering. The matching call with false comes from TurnBack, GiveUp or
  // the arrival at the seat, so a new way out of this phase needs one too.
  GameDate::Instance().SetEnterClient(true, 1);
  WalkToQueue(State::WaitArea_LineUp);
  CharacterManager::Instance().AddAllPeople(*this);
  CharacterManager::Instance().SendPeople(GetNode());
}

void GamePeopleAI::JoinDoorQueue() {
  GotoLineUp([this](bool isEnterLineUp, bool isLineUping) {
    // The customer is no longer on his way, whether or not he got a place. This runs on every
    // report; removing him again does nothing.
    CharacterManager::Instance().RemovePeople(GetNode());
    if (!isEnterLineUp) return TurnBack();
    UpdateAniState(Left_Idle);
    isLineUping ? IDebug::Log("进来直接排队") : ReachDoor();
  });
}

void GamePeopleAI::ReachDoor() {
  if (MainGameMgr::Instance().CanSeatCustomer()) {
    IDebug::Log("不需要排队直接入座");
    Enter(State::WaitArea_OnExit);
  } else {
    // Pausing puts him on the manager's linUp list, and the timer limits how long he stays there.
    Enter(State::WaitArea_Pause);
    LineUpTimer();
  }
  Observable<int>& admitted = WelComeManger::Instance().addCusterms;
  admitted.Set(admitted.Get() + 1);
}

void GamePeopleAI::TurnBack() {
  spineObj.SetOrderLayer(kDoorOrder);
  WalkTo(PointType::spawnPoint, [this] {
    Despawn();
    CharacterManager::Instance().RemoveAllPeople(*this);
    GameDate::Instance().SetEnterClient(false, 1);
  });
}

void GamePeopleAI::LineUpTimer() {
  patience_ = Every(1, [this, left = Settings().CustomerWaitMaxTime]() mutable {
    // The count lives in the lambda and drops by one a second: with a limit of 3, the third tick
    // sends him away. Once at 0 it no longer fires, and a limit of 0 from the start means he waits
    // without end.
    if (left > 0 && --left == 0) Enter(State::WaitArea_Leave);
  });
}

// Reached when patience runs out or when the manager dissolves the line. In the second case the
// timer is still running and must be stopped, or it would enter this state again during the walk
// out.
void GamePeopleAI::GiveUp() {
  IDebug::Log("离场");
  patience_.Stop();
  place_.Leave();
  CharacterManager::Instance().RemoveLineUp(*this);
  WalkTo(PointType::endReadyPoint, [this] {
    UpdateAniState(Left_Idle);
    Enter(State::Eat_End);
  });
  Say(GetTalkBox(), RoleWordManager::RoleState::State_3, kLinePos);
  IDebug::Log("倒计时已到或 队伍已满--离场");
  GameDate::Instance().SetEnterClient(false, 1);
}

void GamePeopleAI::LeaveDoorQueue() {
  if (patience_.IsRunning()) IDebug::Log("销毁排队倒计时");
  patience_.Stop();
  place_.Leave();
  // From 2 to 3, so that the next WalkToQueue leads to the sauce bar.
  ++wayPointIndex_;
  Enter(State::EatTingArea_Enter);
}

void GamePeopleAI::GoToSeat() {
  const DeskControl& desks = DeskControl::Instance();
  if (!desks.Seat()) return;
  // num() counts seats from one, while TakeSeat and the seat books count from zero.
  TakeSeat(desks.num() - 1);
  // Marked before the walk, so that the seat is not free for another customer while this one is on
  // his way.
  MarkSeat(num, true);
  CharacterManager::Instance().RemoveLineUp(*this);
  characterControl->GoToPoint(seatPoint_, [this] {
    Enter(State::EatTingArea_Order);
    // Keeps the seated customer from searching for a path until his next walk sets it again.
    canSearch_ = false;
    OrderSystem::Instance().AddCusFill(1);
    GameDate::Instance().SetEnterClient(false, 1);
  });
}

// Two seats belong to a desk, the even one on the left: seat 5 is on desk 5 / 2 = 2, on the right.
// The desks' order under DeskControl and the order of the seat's children (mask, dish, sitting
// point) must match these indices.
void GamePeopleAI::TakeSeat(int seatNum) {
  num = seatNum;
  const DeskItem& desk = DeskControl::Instance().GetNode().Child(num / 2).Get<DeskItem>();
  isLeftSeat_ = num % 2 == 0;
  const Node& seat = isLeftSeat_ ? *desk.seat1 : *desk.seat2;
  searchMask_ = seat.Child(0);
  dishPos_ = seat.Child(1);
  seatPoint_ = seat.Child(2);
  orderPoint = isLeftSeat_ ? desk.orderLeftPoint : desk.orderRightPoint;
  servePoint = desk.servrPoint;
}

void GamePeopleAI::Sit(Spine_Action action) {
  UpdateAniState(action);
  SeatAni();
}

// The left seat uses the mirrored pose. Walking undoes the mirror, because ShowRun calls
// UpdateAniState with isInit set.
void GamePeopleAI::SeatAni() { characterControl->RotatoScale(*spineObj.mObj, isLeftSeat_ ? -1 : 1); }

// The meal.

void GamePeopleAI::CallWaiter() {
  Sit(Seat_greet);
  ClientCallMgr::Instance().ClientCallWaiter(GetNode(), CookingList::One);
  // In other versions the customer just sits and waits after the call; no bubble with a dish is
  // shown here.
  if (GameVersionControl::VersionIndex() != 2) return;

  // The player takes the order, by a tap on the dish.
  const int dish = ClientClickFoodMgr::Instance().ClientClickFood(GetNode());
  ClientCallMgr::Instance().RemoveNeedServerClient(GetNode());
  GuideMgr::Instance().TryShowGuide_303(GetTalkBox().GetNode(), *GetTalkBox().ClickArea);
  ShowOrder([this, dish] { OrderFood(dish); });
}

void GamePeopleAI::ShowOrder(Action tapped) {
  const auto* menu = ClientClickFoodMgr::Instance().GetClientFoodMenu(GetNode());
  // Without a menu entry there is no bubble, and `tapped` is dropped.
  if (menu) GetTalkBox().ShowObj(ShowTalkBoxType::ShowDishes, menu->spriteID, 0, {}, std::move(tapped));
}

void GamePeopleAI::OrderFood(int dish) {
  IDebug::Log("点菜点击回调");
  // The tap logic is still in place here, so the player can get food and tap the same bubble
  // again.
  if (!EnergyMgr::Instance().IsFullFood(dish)) return FoodOffers::ForOrder();
  // Cleared before anything else happens, so that a second tap cannot order and start cooking
  // twice.
  GetTalkBox().mClickLogic = nullptr;
  const CookingList kind = ClientCallMgr::Instance().TakeCall(GetNode());
  // Two states in a row: the first returns the guest from the calling pose to the seated one, the
  // second starts the walk to the sauce bar. Cooking goes on meanwhile.
  Enter(State::EatTingArea_OrderIng);
  Enter(State::Seasoning_Enter);
  CookingMgr::Instance().AddCookingInfo(kind, GetNode());
}

void GamePeopleAI::GoToSauceBar() {
  canSearch_ = true;
  GetTalkBox().HideDishes();
  WalkToQueue(State::Seasoning_LineUp);
}

void GamePeopleAI::JoinSauceQueue() {
  GotoLineUp([this](bool isEnterLineUp, bool isLineUping) {
    UpdateAniState(Right_Idle);
    if (!isEnterLineUp) return IDebug::Log("没有进入蘸料队列" + GetNode().name);
    if (!isLineUping) Enter(State::Seasoning_Stay);
  });
}

void GamePeopleAI::TakeSauce() {
  UpdateAniState(Right_Idle);
  // The bar and the timer below get the same duration, so the bar is full when the customer
  // leaves.
  GetTalkBox().ShowObj(ShowTalkBoxType::ShowFillPro, pace_.sauce);
  After(pace_.sauce, [this] { Enter(State::Seasoning_Exit); });
  // The counter is shared by all customers, so a line is said at every second stop at the bar,
  // whoever makes it.
  if (++CharacterManager::Instance().CustomerIndex % 2 == 0)
    Say(GetTalkBox(), RoleWordManager::RoleState::State_2, kSauceLinePos);
}

void GamePeopleAI::ReturnToSeat() {
  characterControl->GoToPoint(seatPoint_, [this] {
    // The dish may have been served during the walk. Serve then left the state at
    // EatTingArea_Waiting, and this arrival has to start the meal. If the dish is still to come,
    // Serve starts it.
    isDrop = true;
    canSearch_ = false;
    Sit(Seat_Idle);
    if (isArrive) Enter(State::EatTingArea_Eat);
  });
  // Runs as the walk begins, not on arrival: the index goes from 3 to 4, the cash desk, and the
  // place at the bar becomes free at once.
  ++wayPointIndex_;
  place_.Leave();
}

void GamePeopleAI::Serve() {
  // Set before the state changes, because EatFood reads it. If the guest is still fetching sauce,
  // the pending walk or timer goes on regardless of the state entered here.
  isArrive = true;
  const auto* menu = ClientClickFoodMgr::Instance().GetClientFoodMenu(GetNode());
  if (menu) dishPos_->Get<ShowDishes>().UpDatePic(menu->spriteID);
  dishPos_->SetActive(true);
  Enter(State::EatTingArea_Eat);
}

void GamePeopleAI::EatFood() {
  // A restored diner has finished his meal already, so he goes straight to lingering and is not
  // counted again.
  if (IsRecover) return Linger();
  if (!isDrop || !isArrive) return Enter(State::EatTingArea_Waiting);
  GetTalkBox().ShowObj(ShowTalkBoxType::ShowFillPro, pace_.eating);
  UpdateAniState(Seat_Eating);
  After(pace_.eating, [this] { FinishMeal(); });
}

void GamePeopleAI::FinishMeal() {
  // Must come before ShouldLinger, which tests the count that includes this meal.
  CountFinishedMeal();
  if (!ShouldLinger(num)) return Enter(State::EatTingArea_OnExit);
  // Skin, position and scale are what Restore needs to rebuild this diner after a restart.
  SeatStopMgr::Instance().AddStopPeopleInfo(num, spineObj.spine->SkipID, spineObj.spine->SkipType,
                                            GetNode().Position(), spineObj.mObj->Scale());
  Linger();
}

void GamePeopleAI::Restore(const SeatStopMgr::SeatInfo& saved) {
  TakeSeat(saved.SeatNum);
  // The flags must be set before the state is entered below: IsRecover makes EatFood choose Linger
  // instead of a new meal.
  isDrop = isArrive = IsRecover = streetOrder_.isSetLayer = true;
  canSearch_ = false;
  dishPos_->SetActive(true);
  Enter(State::EatTingArea_Eat);
  GetNode().SetPosition(MVector3Extension::ToVector3(saved.pos));
  // The saved scale includes the mirroring of a left seat, so SeatAni is not needed here.
  spineObj.mObj->SetScale(MVector3Extension::ToVector3(saved.spinescale));
  spineObj.SetOrderLayer(kHallOrder);
  IDebug::Log(fmt::format("皮肤类型:{}-{}", saved.SkipTypeid, NameOf(saved.CustomerType)));
  spineObj.spine->UpdateSpineAssetRes(saved.SkipTypeid, saved.CustomerType);
  // Linger has set this pose already; it is set once more for the skin that was just loaded.
  UpdateAniState(Seat_greet);
}

void GamePeopleAI::Linger() {
  IDebug::Log("不点我就不走了");
  UpdateAniState(Seat_greet);
  // No timer ends this stay. The guest keeps his seat until the envelope's reward has been
  // collected.
  GetTalkBox().ShowRedTalk({}, [this] { OfferEnvelope(); });
}

void GamePeopleAI::OfferEnvelope() {
  UmengDisMgr::Instance().CountOnNumber("customer_hb");
  UmengDisMgr::Instance().CountOnNumber("customer_hb_video");
  MainGameMgr::Instance().ShowHBOpenPanel("customer_video", {}, [self = Ref(this)] {
    UmengDisMgr::Instance().CountOnNumber("customer_hb_video_get");
    UmengDisMgr::Instance().CountOnNumber("customer_hb_get");
    // The panel may outlast the customer, so the reference is checked first. The bubble check
    // keeps a second reward from sending away a guest who has already stopped lingering.
    if (self && self->GetTalkBox().isShowingRedTalk) self->StopLingering();
  });
}

void GamePeopleAI::StopLingering() {
  GetTalkBox().HideRedTalk();
  // A restored diner still has the door index 2, since he skipped the queues, and would otherwise
  // walk to the door queue. For one who has just eaten, the value is 4 already.
  wayPointIndex_ = kCashDeskWayPoint;
  // Without this the guest would be restored again at the next start.
  SeatStopMgr::Instance().RemoveStopPeopleInfo(num);
  Enter(State::EatTingArea_OnExit);
}

void GamePeopleAI::LeaveTable() {
  // The walk to the cash desk is started first; the lines after it then clear the seat for the
  // next guest.
  Enter(State::CheckOutArea_Enter);
  MarkSeat(num, false);
  dishPos_->SetActive(false);
  // The mask is the next guest's from now on.
  std::exchange(searchMask_, nullptr)->SetActive(false);
}

// From the table to the street.

void GamePeopleAI::GoToCashDesk() {
  canSearch_ = true;
  // WalkToQueue makes the same check, but here it also keeps the icons below from appearing when
  // there is no queue to walk to.
  if (!RegisterMgr::GetRegister(GamePeopleAIBaseConfig::GetLineUpType(wayPointIndex_))) return;
  IDebug::Log("用餐结束:进入结账区");
  MainGameMgr::Instance().CliecnIsShowStartIcon(GetNode().Position());
  MainGameMgr::Instance().CliecnIsShowQiPaotIcon(GetNode().Position());
  WalkToQueue(State::CheckOutArea_LinUp);
}

void GamePeopleAI::JoinCashQueue() {
  IDebug::Log("到达结账区");
  GotoLineUp([this](bool isEnterLineUp, bool isLineUping) {
    UpdateAniState(Right_Idle);
    if (!isEnterLineUp) return IDebug::Log("没有进入结账队列");
    if (isLineUping) return IDebug::Log("正在结账区区排队");
    // Reached at the front of the queue alone; those behind others wait for a later report.
    Enter(State::CheckOutArea_Stay);
    IDebug::Log("结账区结账");
  });
}

void GamePeopleAI::CheckOut() {
  CashierRoleControl::Instance().ShowTalkBox();
  UpdateAniState(Right_Idle);
  After(pace_.paying, [this] {
    // Paid before the next state starts the walk, so the coins rise from where the customer stands
    // at the desk.
    PayBill(GetNode());
    Enter(State::CheckOutArea_OnExit);
    MainGameMgr::Instance().Log_ClickGetClickBtn(1);
    GameDate::Instance().TotleReciveCustomer();
  });
}

void GamePeopleAI::LeaveCashDesk() {
  WalkTo(PointType::endReadyPoint, [this] {
    UpdateAniState(Right_Idle);
    Enter(State::Eat_End);
  });
  // The place is held through the whole payment and given up as the walk out begins.
  place_.Leave();
}

// The common end for customers who have paid and those who gave up waiting. The walk has two legs,
// and at the end point the customer moves to the door's drawing layer for the second one.
void GamePeopleAI::WalkOut() {
  WalkTo(PointType::endPoint, [this] {
    spineObj.SetOrderLayer(kDoorOrder);
    UpdateAniState(Left_Idle);
    WalkTo(PointType::spawnPoint, [this] { Despawn(); });
    // Taken off the list as the last leg starts, so he is no longer picked to say a line, while
    // his node returns to the pool at the spawn point.
    CharacterManager::Instance().RemoveAllPeople(*this);
  });
}

}  // namespace simmer
