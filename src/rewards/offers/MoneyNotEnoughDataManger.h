#pragma once

#include "bridge/clock/GameClock.h"
#include "engine/core/Fields.h"
#include "engine/data/DateTime.h"
#include "foundation/Singlton.h"

namespace simmer {

struct MoneyNotEnoughData {
  int freeNums = 10;  ///< The first day is more generous than the later ones.
  DateTime LastResetTime;
  SIMMER_FIELDS(freeNums, LastResetTime)
};

/// Today's uses of the offer that makes up a lack of coins.
class MoneyNotEnoughDataManger : public Singlton<MoneyNotEnoughDataManger> {
 public:
  MoneyNotEnoughDataManger() { LoadData(); }
  void Init() { LoadData(); }
  void LoadData();
  void SaveData() const;
  void UseFreeNums();
  static DateTime GetNowTime() { return GameClock::NowTime(); }

  MoneyNotEnoughData mdata;
};

}  // namespace simmer
