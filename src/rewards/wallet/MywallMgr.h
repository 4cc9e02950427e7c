#pragma once

#include "foundation/Singlton.h"
#include "rewards/wallet/Config_Big.h"

namespace simmer {

/// The tiers of the level mode's wallet, and what stands between the player and each of them.
class MywallMgr : public Singlton<MywallMgr> {
 public:
  MywallMgr();
  void Init() {}

  /// The amount of the first tier that has a use left; 0 when none has.
  float TargetTier() const;
  bool HasUses(float amount) const;
  /// Null when the amount is no tier, or its row has left the sheet.
  const Config_Big* RowOf(float amount) const;

  // Both are 0 once the condition is met.
  static int LevelsToPass(const Config_Big& tier);
  static int LevelsToGain(const Config_Big& tier);

  /// The amounts in yuan, in the sheet's order.
  std::vector<float> keys;
};

}  // namespace simmer
