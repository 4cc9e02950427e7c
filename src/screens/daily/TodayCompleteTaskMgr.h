#pragma once

#include "engine/core/Fields.h"
#include "engine/data/DateTime.h"
#include "engine/data/OrderedMap.h"
#include "foundation/Singlton.h"

namespace simmer {

enum class DailyTaskType {
  SolicitCustomers = 1,
  OpenHotSell,
  CompleteLevel,
  ReceivingSpecialCustomers,
  DoubleEarnings,
  SellHotpot,
};

/// How often each kind of event has happened today. The day turns at the first start after midnight.
class TodayCompleteTaskMgr : public Singlton<TodayCompleteTaskMgr> {
 public:
  struct Data {
    DateTime ResetTime;
    OrderedMap<DailyTaskType, int> mDic_taskInfo;
    SIMMER_FIELDS(ResetTime, mDic_taskInfo)
  };

  TodayCompleteTaskMgr();

  void AddCompaletes(DailyTaskType type, int amount);
  int GetCompletes(DailyTaskType type) const { return data_.mDic_taskInfo.ValueOr(type); }

 private:
  Data data_;
};

}  // namespace simmer
