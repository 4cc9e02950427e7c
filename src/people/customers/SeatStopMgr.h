#pragma once

#include "engine/data/OrderedMap.h"
#include "foundation/Singlton.h"
#include "people/skeletons/SpineDataMgr.h"
#include "people/walking/MVector3.h"

namespace simmer {

/// The saved diners who linger at their tables with a red envelope, at most one to a table.
class SeatStopMgr : public Singlton<SeatStopMgr> {
 public:
  struct SeatInfo {
    bool IsHavePeople = false;
    /// The table's number, from 1.
    int SeatIndex = 0;
    /// The seat's number in the hall, from 0.
    int SeatNum = 0;
    int SkipTypeid = 0;
    simmer::CustomerType CustomerType{};
    MVector3 pos;
    MVector3 spinescale;
    SIMMER_FIELDS(IsHavePeople, SeatIndex, SeatNum, SkipTypeid, CustomerType, pos, spinescale)
  };

  SeatStopMgr();

  /// Also true for a seat whose table has no record, so that nobody lingers there.
  bool IsHavePeople(int seatNum) const;
  void AddStopPeopleInfo(int seatNum, int skinId, CustomerType skinType, Vec2 position, Vec2 bodyScale);
  void RemoveStopPeopleInfo(int seatNum);
  int TotalStopPeople() const;
  void SaveData() const;

  /// By table number.
  OrderedMap<int, SeatInfo> Dic_seatinfo;
};

}  // namespace simmer
