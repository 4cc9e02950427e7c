#include "restaurant/inflow/CustomerRush.h"

#include "restaurant/GameDate.h"
#include "restaurant/inflow/AttractSystem.h"
#include "restaurant/inflow/DoorCount.h"
#include "restaurant/inflow/SpecialEventSystem.h"

namespace simmer {
namespace {

/// A guest who has been sent for appears, and is counted, within this time.
constexpr float kSecondsToAppear = 1;

}  // namespace

void CustomerRush::Begin(Action sendGuest) {
  if (std::exchange(sendGuest_, std::move(sendGuest))) return;
  AttractSystem::Instance().AttractState.OnChange(*this, [this](auto) {
    Switch(attractRun_, AttractSystem::Instance().IsAttracting(), GameDate::Instance().Data().AttractClient,
           DoorCount::EndAttractRun);
  });
  SpecialEventSystem::Instance().NowSpecialType.OnChange(*this, [this](SpecialType type) {
    Switch(bookedEvening_, type == SpecialType::BaoChang, GameDate::Instance().Data().AdminClient,
           DoorCount::EndBookedEvening);
  });
}

void CustomerRush::Switch(Rush& rush, bool on, const int& atDoor, const Action& end) {
  const bool wasOn = rush.deadline.IsRunning();
  rush.sending.Stop();
  rush.deadline.Stop();
  if (on) {
    rush.deadline = After(kLongestSeconds, end);
    rush.sending = StartRoutine(SendGuests(&atDoor, end));
  } else if (wasOn) {
    // The visitor's comings and goings can displace an evening; the door must reopen all the same.
    end();
  }
}

Routine CustomerRush::SendGuests(const int* atDoor, Action end) {
  for (int sent = 1; sent <= kGuests; ++sent) {
    sendGuest_();
    co_await Seconds(sent < kGuests ? kSecondsApart : kSecondsToAppear);
  }
  if (*atDoor <= 0) end();
}

}  // namespace simmer
