/*
 * Sorts arrivals into three counters by the event in force at that moment, and takes departures
 * off the ordinary counter first. A run or an evening ends when its counter is used up and
 * CustomerRush has no more guests to send. CustomerRush also calls the end functions itself, so
 * they must bear being called twice.
 */
#include "restaurant/inflow/DoorCount.h"

#include "foundation/IDebug.h"
#include "restaurant/GameDate.h"
#include "restaurant/inflow/AttractSystem.h"
#include "restaurant/inflow/CustomerRush.h"
#include "restaurant/inflow/SpecialEventSystem.h"

namespace simmer {
namespace {

bool IsBookedOut() { return SpecialEventSystem::Instance().IsBookedOut(); }
bool IsAttracting() { return AttractSystem::Instance().IsAttracting(); }

/// An empty door between two guests of a rush is not its end.
bool IsLastGuest(int stillAtDoor) { return stillAtDoor <= 0 && !CustomerRush::Instance().IsSending(); }

void MakeOrdinary(int& guests) {
  // The counter is emptied as it is moved, so a repeated call adds nothing; a negative count adds
  // 0.
  GameDate::Instance().Data().EnterClient += std::max(std::exchange(guests, 0), 0);
}

}  // namespace

void DoorCount::CountIn(int num) {
  BaseData& door = GameDate::Instance().Data();
  (IsBookedOut() ? door.AdminClient : IsAttracting() ? door.AttractClient : door.EnterClient) += num;
}

void DoorCount::CountOut(int num) {
  BaseData& door = GameDate::Instance().Data();
  if (door.EnterClient > 0) {
    door.EnterClient -= num;
    // Booked guests are let in only after the last ordinary customer has gone through.
    if (IsBookedOut() && door.EnterClient <= 0) door.AdminIsCanEnter = true;
  } else if (IsBookedOut()) {
    // The subtraction is part of the test, so IsLastGuest sees the count after this departure.
    if (door.AdminClient > 0 && IsLastGuest(door.AdminClient -= num)) EndBookedEvening();
  } else if (IsAttracting()) {
    if (door.AttractClient > 0 && IsLastGuest(door.AttractClient -= num)) EndAttractRun();
  }
}

void DoorCount::EndAttractRun() {
  BaseData& door = GameDate::Instance().Data();
  MakeOrdinary(door.AttractClient);
  // During a booked-out evening the door stays as it is; EndBookedEvening opens it.
  if (!IsBookedOut()) door.ClientIsCanEnter = true;
  // Set after the counters are moved, because the change notifies CustomerRush, which can call
  // this function again.
  AttractSystem::Instance().AttractState.Set(AttractSystem::AttractInfoState::None);
}

void DoorCount::EndBookedEvening() {
  IDebug::Log("恢复正常");
  BaseData& door = GameDate::Instance().Data();
  MakeOrdinary(door.AdminClient);
  door.ClientIsCanEnter = true;
  door.AdminIsCanEnter = false;
  // An event that has already taken the evening's place is left in force.
  if (IsBookedOut()) SpecialEventSystem::Instance().NowSpecialType.Set(SpecialType::None);
}

}  // namespace simmer
