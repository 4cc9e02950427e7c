#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "restaurant/seats/DeskItem.h"

namespace simmer {

/// Which seats are free, and the one last picked. Seats 2k and 2k + 1 belong to table k.
struct SeatList {
  static constexpr int kSeatsPerDesk = 2;

  /// Picks the first free seat and gives its number, from 1. With none free it gives 0 and keeps the last
  /// pick.
  int Select();
  /// The node of the seat last picked, or null when it is at none of these tables.
  Node* SelectedSeat(const std::vector<Ref<DeskItem>>& desks) const;
  DeskItem* SelectedDesk(const std::vector<Ref<DeskItem>>& desks) const;
  bool HasFreeSeat() const;
  /// A seat that does not exist is never free, and cannot be marked.
  bool IsFree(int seat) const { return Has(seat) && CanSeat[seat]; }
  void SetFree(int seat, bool free);
  bool Has(int seat) const { return seat >= 0 && seat < std::ssize(CanSeat); }

  int deskNum = 1;
  std::vector<bool> CanSeat{true, true};
  int deskIndex = -1;
  int seatIndex = -1;  ///< 1 for a table's first seat, 0 for its second.
  SIMMER_FIELDS(deskNum, CanSeat, deskIndex, seatIndex)
};

}  // namespace simmer
