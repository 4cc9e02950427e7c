#pragma once

#include <string>

#include "engine/AppServices.h"
#include "engine/time/Observable.h"

namespace simmer {

/// A tuning value that a stored preference can override.
struct Tuning {
  const char* key;
  int fallback;

  int Get() const { return Prefs().GetInt(key, fallback); }
  void Set(int value) const { Prefs().SetInt(key, value); }
};

/// What the double-income boost and the hot sale have in common. `Type::None` stands for no boost.
template <class Type>
class BoostState {
 public:
  using Callback = std::function<void(bool)>;

  static constexpr Tuning ShowIconTimeDis{"ActivitySystem_data_ShowIconTimeDis", 5};
  static constexpr Tuning IconStandTime{"ActivitySystem_data_IconStandTime", 10};
  static constexpr Tuning Init_Remain_hot{"ActivitySystem_data_Init_Remain_hot", 0};
  static constexpr Tuning Init_Day_Remain_hot{"ActivitySystem_data_Init_Day__Remain_hot", 3};

  Observable<Type> NowActiveType;
  /// The seconds left, with two decimals.
  Observable<std::string> ActiveRemainTime;
  /// The boost that the offer icon advertises, and for how much longer.
  Observable<Type> NowShowActiveTypeIcon;
  Observable<std::string> ActiveIconShowTimeRemain;

  // Seconds between two offers, of one offer, and of the boost.
  int mShowTimeDis = 0;
  int mShowStandTime = 0;
  int mBuffTime = 0;
  bool IsInit = false;

 protected:
  static constexpr const char* kBuffTimeKey = "ActivitySystem_data_TypeBuffTime";

  /// False when it has been done before.
  bool InitTimes(const Tuning& buffTime) {
    if (std::exchange(IsInit, true)) return false;
    mShowTimeDis = ShowIconTimeDis.Get();
    mShowStandTime = IconStandTime.Get();
    mBuffTime = buffTime.Get();
    return true;
  }

  void Activate(Type type, const Callback& callback) {
    if (callback) callback(true);
    NowActiveType.Set(type);
  }
};

}  // namespace simmer
