#pragma once

#include "people/Person.h"
#include "people/customers/GamePeopleAIState.h"
#include "people/customers/SeatStopMgr.h"
#include "people/queues/LineUpPlace.h"
#include "people/queues/WayPointManager.h"
#include "people/skeletons/GameSpineBase.h"
#include "people/walking/StreetOrder.h"

namespace simmer {

/// One pooled customer, from the street to the table and back. Setting a new state runs its step at once.
class GamePeopleAI : public Person<GameSpineBase> {
 public:
  /// Makes a customer who has just been spawned into a diner who was lingering when the game was left.
  void Restore(const SeatStopMgr::SeatInfo& saved);
  /// Shows the chosen dish in the bubble.
  void ShowOrder(Action tapped = {});
  /// A waiter has brought the pot.
  void Serve();
  /// A waiter reports whether the kitchen can take the order. Customers just go on waiting.
  void OrderCallback(bool /*isCanOrder*/) {}

  Observable<GamePeopleAIState> mRunningLineType;
  /// The seat's number in the hall, from 0.
  int num = 0;
  /// Where a waiter stands to take the order, and to serve.
  Ref<Node> orderPoint, servePoint;
  /// How long a waiter takes over the order.
  static constexpr float orderSpeed = 0.6f;
  /// Back from the sauce bar.
  bool isDrop = false;
  /// The pot has been served.
  bool isArrive = false;
  /// Restored from the save.
  bool IsRecover = false;

 private:
  using State = GamePeopleAIState;

  /// How long the stops of a visit take, in seconds.
  struct Pace {
    float eating = 0;
    float sauce = 0;
    float paying = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  static Pace PaceAt(float haste);
  void SetHaste(float haste);
  void Enter(State state) { mRunningLineType.Set(state); }
  void RunStep(State state);
  void WalkTo(PointType point, Action arrived);
  /// Walks to the queue of the next way point, if the scene has one, and enters `state` there.
  void WalkToQueue(State state);
  /// Joins a line of the next way point's queue.
  void GotoLineUp(LineUpPlace::Report mLineUpState);
  void Despawn();

  void Arrive();
  void JoinDoorQueue();
  void TurnBack();
  void ReachDoor();
  void LineUpTimer();
  void GiveUp();
  void LeaveDoorQueue();
  void GoToSeat();
  void TakeSeat(int seatNum);
  void Sit(Spine_Action action);
  /// Turns a seated customer towards the table.
  void SeatAni();

  void CallWaiter();
  void OrderFood(int dish);
  void GoToSauceBar();
  void JoinSauceQueue();
  void TakeSauce();
  void ReturnToSeat();
  void EatFood();
  void FinishMeal();
  void Linger();
  void OfferEnvelope();
  void StopLingering();
  void LeaveTable();

  void GoToCashDesk();
  void JoinCashQueue();
  void CheckOut();
  void LeaveCashDesk();
  void WalkOut();

  int wayPointIndex_ = 0;
  LineUpPlace place_;
  Job patience_;
  Ref<Node> searchMask_, dishPos_, seatPoint_;
  bool isLeftSeat_ = false;
  /// Off while seated: the chair is masked and no path is planned.
  bool canSearch_ = true;
  Pace pace_;
  StreetOrder streetOrder_;
};

}  // namespace simmer
