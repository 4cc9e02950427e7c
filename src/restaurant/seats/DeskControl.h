#pragma once

#include "engine/data/OrderedMap.h"
#include "foundation/MonoSingleton.h"
#include "restaurant/seats/DeskData.h"

namespace simmer {

struct DeskItemData {
  int lv = 1;
  SIMMER_FIELDS(lv)
};

/// The holder of the hall's tables, and the customers' way to the seat table.
class DeskControl : public MonoSingleton<DeskControl> {
 public:
  /// Lists this node's children as the tables. It must run before the first customer is seated.
  void Init();
  bool IsInited() const { return inited_; }

  /// Selects the first free seat. Null when there is none: the customer must then not be seated.
  Node* Seat() const { return DeskData::Seat(); }
  int SeatIndex() const { return DeskData::SeatIndex(); }
  /// The table of the seat last selected.
  simmer::DeskItem* DeskItem() const { return DeskData::mData().SelectedDesk(DeskData::deskItems()); }
  int num() const { return DeskData::num(); }
  int DeskNum() const { return DeskData::mData().deskNum; }
  void AddDesk(int n) const { DeskData::AddDesk(n); }
  /// True means free.
  void SetSeatState(int num, bool boo) const { DeskData::SetSeatState(num, boo); }
  bool GetSeatState(int num) const { return DeskData::SeatState(num); }
  /// Whether some seat is free.
  bool IsEmpty() const { return DeskData::IsEmpty(); }

  void LoadData();
  void SavaData() const;
  void UpGradeDeskLv(int index, int lv);

  OrderedMap<int, DeskItemData> deskLevelDic;

 private:
  bool inited_ = false;
};

}  // namespace simmer
