#pragma once

#include "bridge/clock/GameClock.h"
#include "engine/core/Fields.h"
#include "engine/data/DateTime.h"
#include "foundation/Singlton.h"

namespace simmer {

struct GetMoneyData {
  int DayFreeNums = 3;
  DateTime LastUpdateTime;
  SIMMER_FIELDS(DayFreeNums, LastUpdateTime)
};
using AdminGetMoneyData = GetMoneyData;

/// Today's uses of a coin gift. They are refilled at the first use in a run, never at midnight.
class GiftAllowance {
 public:
  void LoadData();
  void SaveData() const;
  void UseFreeNums(int num);
  bool IsCanClick() const { return mdata.DayFreeNums > 0; }
  static DateTime GetNowTime() { return GameClock::NowTime(); }
  /// The sum is the opener's to choose.
  static double RandomCoin() { return 0; }

  GetMoneyData mdata;

 protected:
  explicit GiftAllowance(std::string key) : key_(std::move(key)) { LoadData(); }

 private:
  std::string key_;
};

/// The allowance of the main screen's gift.
class GetMoneyDataManager : public Singlton<GetMoneyDataManager>, public GiftAllowance {
 public:
  GetMoneyDataManager() : GiftAllowance("GetMoneyData_Key") {}
};

/// The allowance of the visitor's gift.
class AdminGetMoneyDataManager : public Singlton<AdminGetMoneyDataManager>, public GiftAllowance {
 public:
  AdminGetMoneyDataManager() : GiftAllowance("AdminGetMoneyData_Key") {}
};

}  // namespace simmer
