#pragma once

#include "engine/time/Observable.h"

namespace simmer::Assets::Script::UI::WithdrawV2 {

class SmallTransInfo;

/// A tier, from either sheet.
struct ConfigBase {
  int id = 0;
  float value = 0;  ///< In yuan.
  std::string basekey;
  int max = 0;     ///< Uses a day.
  int isrest = 0;  ///< 1 when the uses refill every day.
  int istrue = 0;
};

/// A list of tiers, of which one may be selected.
class WithdrawBase {
 public:
  virtual ~WithdrawBase() = default;

  virtual void SetDataKey(std::string key) = 0;
  virtual void SetConfigInfo(std::vector<ConfigBase> tiers) = 0;
  virtual void SetWithdrawInfo(Action onComplete) = 0;
  /// The smallest amount that has a use left.
  virtual float GetMinWithrawValue() = 0;

  /// To be run when a withdrawal of the selected tier has completed.
  Action GetWithdrawCompeteInfo;
  /// Empty when the selected tier has no uses left.
  std::string GetWithdrawKey;
  int ClickRemain = 0;
  Observable<Ref<SmallTransInfo>> clickInfo;
};

}  // namespace simmer::Assets::Script::UI::WithdrawV2
