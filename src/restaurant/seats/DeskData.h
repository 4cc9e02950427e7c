#pragma once

#include <vector>

#include "restaurant/seats/SeatList.h"

namespace simmer {

/// The saved seat table: how many tables are open, and which seat the next customer takes.
class DeskData {
 public:
  using Data = SeatList;

  /// Loads the record with every seat free, once a run. Any other call does this first.
  static void Init();
  static void LoadData();
  static void InitValues();
  static void SaveData();
  static const Data& mData();

  static void AddDesk(int n);
  static void SelectSeat();
  /// Selects the first free seat. Null when there is none: the customer must then not be seated.
  static Node* Seat();
  /// The number, from 1, of the seat last selected.
  static int num();
  static int DeskIndex() { return mData().deskIndex; }
  static int SeatIndex() { return mData().seatIndex; }
  /// Seats count from 0 here, and true means free. This is not saved.
  static void SetSeatState(int num, bool boo);
  static bool SeatState(int num) { return mData().IsFree(num); }
  /// Whether some seat is free.
  static bool IsEmpty() { return mData().HasFreeSeat(); }

  /// The hall's tables in seat order.
  static std::vector<Ref<DeskItem>>& deskItems();
};

}  // namespace simmer
