#pragma once

namespace simmer {

/// Counts the customers on their way in or queuing by what brought them, and ends an attract run or a
/// booked-out evening when its last guest is through.
struct DoorCount {
  static void CountIn(int num);
  static void CountOut(int num);

  // Guests who are still at the door count as ordinary customers from then on.
  static void EndAttractRun();
  static void EndBookedEvening();
};

}  // namespace simmer
