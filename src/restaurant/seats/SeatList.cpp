/*
 * Picks the first free seat and turns its position into a table and a side, which SelectedSeat
 * later maps to a node.
 */
#include "restaurant/seats/SeatList.h"

#include <algorithm>

namespace simmer {

int SeatList::Select() {
  const auto free = std::ranges::find(CanSeat, true);
  if (free == CanSeat.end()) return 0;
  const int seat = static_cast<int>(free - CanSeat.begin());
  // Position 2 gives desk 1, seatIndex 1 and the number 3; position 3 gives desk 1, seatIndex 0
  // and the number 4.
  deskIndex = seat / kSeatsPerDesk;
  seatIndex = (seat + 1) % kSeatsPerDesk;
  return seat + 1;
}

DeskItem* SeatList::SelectedDesk(const std::vector<Ref<DeskItem>>& desks) const {
  // The index is -1 until the first pick.
  return deskIndex >= 0 && deskIndex < std::ssize(desks) ? desks[deskIndex].Get() : nullptr;
}

Node* SeatList::SelectedSeat(const std::vector<Ref<DeskItem>>& desks) const {
  const DeskItem* desk = SelectedDesk(desks);
  if (!desk) return nullptr;
  return seatIndex > 0 ? desk->seat1 : desk->seat2;
}

bool SeatList::HasFreeSeat() const { return std::ranges::find(CanSeat, true) != CanSeat.end(); }

void SeatList::SetFree(int seat, bool free) {
  if (Has(seat)) CanSeat[seat] = free;
}

}  // namespace simmer
