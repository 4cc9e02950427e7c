/*
 * Sizes a scene's own seat list at start, two seats a table, and picks from it without touching
 * the saved hall record.
 */
#include "restaurant/seats/DeskManger.h"

namespace simmer {

SIMMER_COMPONENT(DeskManger);

void DeskManger::Start() {
  seats_.CanSeat.assign(static_cast<size_t>(deskNum) * SeatList::kSeatsPerDesk, true);
}

void DeskManger::SelectSeat() {
  if (const int seat = seats_.Select()) num = seat;
}

Node* DeskManger::Seat() {
  SelectSeat();
  return IsEmpty() ? seats_.SelectedSeat(deskItems) : nullptr;
}

}  // namespace simmer
