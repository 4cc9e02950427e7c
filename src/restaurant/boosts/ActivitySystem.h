#pragma once

#include "engine/core/Fields.h"
#include "engine/data/DateTime.h"
#include "foundation/Singlton.h"
#include "restaurant/boosts/BoostState.h"

namespace simmer {

enum class ActiveType { None, HotTime, EarnTime };

struct ActivitySystemData {
  int RemainFree_Hot = 0;
  int RemainFree_Earn = 0;
  int Day_Remain_hot = 0;
  int Day_Remain_earn = 0;  ///< Double-income starts left today.
  DateTime LastResetTime;
  SIMMER_FIELDS(RemainFree_Hot, RemainFree_Earn, Day_Remain_hot, Day_Remain_earn, LastResetTime)
};

/// The timed double-income boost and its daily starts. A running boost does not outlast the run.
class ActivitySystem : public Singlton<ActivitySystem>, public BoostState<ActiveType> {
 public:
  using ActiveType = simmer::ActiveType;

  static constexpr const char* mDataKey = "ActivitySystem_data_localkey";
  static constexpr Tuning TypeBuffTime{kBuffTimeKey, 180};
  static constexpr Tuning Init_Remain_Earn{"ActivitySystem_data_Init_Remain_Earn", 0};
  static constexpr Tuning Init_Day_Remain_earn{"ActivitySystem_data_Init_Day__Remain_Earn", 5};

  void Init();
  /// Does nothing, and does not call back, when no start is left today.
  void EarnActive(std::string_view videokey = {}, const Callback& callback = {});
  void HotActive(std::string_view videokey = {}, const Callback& callback = {});
  /// What a customer's bill is multiplied by.
  float IncomeFactor() const { return NowActiveType.Get() == ActiveType::EarnTime ? 2 : 1; }

  ActivitySystemData mData;
};

}  // namespace simmer
