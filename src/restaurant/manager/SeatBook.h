#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace simmer {

class Node;

/// The manager's own book of the seats, by which it lets the head of the queue in.
class SeatBook {
 public:
  struct Seat {
    int seatindex = 0;  ///< The desk's number, from 1.
    int index = 0;      ///< The seat's number, from 0.
    Ref<Node> seat;     ///< Where the diner sits.
    bool isUse = false;
  };

  const std::vector<Seat>& Seats();
  /// The first free seat at an unlocked desk, or null.
  const Seat* FirstFree();
  /// A customer takes the seat that the seat table picks, so that must be this book's first free one too.
  bool AgreesOnAFreeSeat();
  void SetInUse(int index, bool isUse);
  /// Sends the first waiting customer to a seat, if one is free.
  void SeatNextCustomer();

 private:
  std::vector<Seat> seats_;
};

}  // namespace simmer
