#pragma once

#include "foundation/Singlton.h"

namespace simmer {

/// Draws an envelope's amount in yuan, whatever the balance.
class HBRewardMgr : public Singlton<HBRewardMgr> {
 public:
  float GetValue(float /*havevalue*/) const { return Chance().Range(kLeast, kMost); }

 private:
  static constexpr float kLeast = 0.1f;
  static constexpr float kMost = 2;
};

}  // namespace simmer
