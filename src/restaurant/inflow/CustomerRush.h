#pragma once

#include "engine/time/Routine.h"
#include "foundation/Singlton.h"

namespace simmer {

/// Sends the guests of an attract run or a booked-out evening, and sees to it that either comes to an end.
class CustomerRush : public Singlton<CustomerRush> {
 public:
  static constexpr int kGuests = 15;
  static constexpr float kSecondsApart = 3;
  static constexpr float kLongestSeconds = 180;

  /// From now on each run and each evening brings its guests through `sendGuest`.
  void Begin(Action sendGuest);
  bool IsSending() const { return attractRun_.sending.IsRunning() || bookedEvening_.sending.IsRunning(); }

 private:
  struct Rush {
    Job sending;
    Job deadline;
  };

  void Switch(Rush& rush, bool on, const int& atDoor, const Action& end);
  Routine SendGuests(const int* atDoor, Action end);

  Action sendGuest_;
  Rush attractRun_;
  Rush bookedEvening_;
};

}  // namespace simmer
