#pragma once

#include "engine/core/Fields.h"
#include "engine/data/DateTime.h"
#include "foundation/Singlton.h"
#include "restaurant/boosts/BoostState.h"
#include "restaurant/manager/ButtonGlow.h"

namespace simmer {

enum class HotActiveType { None, HotTime };

struct HotSellData {
  static constexpr int kTripledPayoutsADay = 3;

  int RemainFree_Hot = 0;
  int Day_Remain_hot = 0;  ///< Starts left today.
  int OpenHotSellNum = 0;  ///< Hot sales ever started.
  int daydoubleNum = kTripledPayoutsADay;
  DateTime LastResetTime;
  float hotSellFill = 0;  ///< Review stars in the meter.
  float targetSellFill = 10;
  SIMMER_FIELDS(RemainFree_Hot, Day_Remain_hot, OpenHotSellNum, daydoubleNum, LastResetTime, hotSellFill,
                targetSellFill)
};

/// The rush hour: the meter of review stars that earns one, and its daily starts.
class HotSellControl : public Singlton<HotSellControl>, public BoostState<HotActiveType> {
 public:
  using HotActiveType = simmer::HotActiveType;

  static constexpr const char* mDataKey = "HotSellData_data_localkey";
  static constexpr Tuning TypeBuffTime{kBuffTimeKey, 30};

  void Init();
  void SaveData() const;

  /// Does nothing, and does not call back, when no start is left today.
  void HotActive(std::string_view videokey = {}, const Callback& callback = {});
  bool IsCanHotSell() const { return mData.Day_Remain_hot > 0; }
  bool IsHotTime() const { return NowActiveType.Get() == HotActiveType::HotTime; }
  /// Counts started hot sales and empties the meter, which takes more stars from then on.
  void AddHotSellNums(int num);
  void UseDayDoubleNums(int num);

  bool IsFillFull() const { return mData.targetSellFill <= mData.hotSellFill; }
  void AddHotSellFill(float addNum);
  void InitHotSellFill();
  void SetTargetFillValue(int tarGetValue);

  HotSellData mData;
  /// The glow on the hot-sale button while the meter is full.
  ButtonGlow fillEffect;
};

}  // namespace simmer
