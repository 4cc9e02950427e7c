#pragma once

#include <vector>

#include "foundation/MonoSingleton.h"
#include "restaurant/seats/SeatList.h"

namespace simmer {

/// A seat list of a scene's own, which is never saved. The hall's customers use DeskControl instead.
class DeskManger : public MonoSingleton<DeskManger> {
 public:
  void SelectSeat();
  /// Selects the first free seat; null when there is none.
  Node* Seat();
  int DeskIndex() const { return seats_.deskIndex; }
  void SetSeatState(int seat, bool boo) { seats_.SetFree(seat, boo); }
  /// Whether some seat is free.
  bool IsEmpty() const { return seats_.HasFreeSeat(); }

  int deskNum = 2;
  std::vector<Ref<DeskItem>> deskItems;
  int num = 0;  ///< The number, from 1, of the seat last selected.
  SIMMER_BIND(MonoSingleton, deskNum, deskItems)

 private:
  void Start() override;

  SeatList seats_{.CanSeat = {}};
};

}  // namespace simmer
