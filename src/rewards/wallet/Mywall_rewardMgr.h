#pragma once

#include "engine/core/Fields.h"
#include "engine/time/Observable.h"
#include "foundation/Singlton.h"

namespace simmer {

/// The balance of the level mode's wallet, in yuan, and the amounts of its envelopes.
class Mywall_rewardMgr : public Singlton<Mywall_rewardMgr> {
 public:
  struct Data {
    int GetIndex = 0;
    float MywallValue = 0;
    SIMMER_FIELDS(GetIndex, MywallValue)
  };

  static constexpr const char* Localkey = "Mywall_rewardMgr_localkey";

  Mywall_rewardMgr();

  /// How many amounts have been drawn.
  int GetRewardIndex() const { return GetData.GetIndex; }
  /// Draws an envelope's amount for that balance, without crediting it.
  float GetReward(float nowValue);
  void AddReward(float value);
  /// The balance stops at 0.
  void SubReward(float value);

  Data GetData;
  Observable<float> MywallValue;

 private:
  void SetBalance(float balance);
};

}  // namespace simmer
