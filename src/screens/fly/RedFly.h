#pragma once

#include "foundation/MonoSingleton.h"
#include "screens/fly/RewardFly.h"

namespace simmer {

/// Flies red envelopes.
class RedFly : public RewardFly {
 public:
  static RedFly& Instance() { return *InstanceOf<RedFly>(); }

  /// Where the envelopes of the level mode fly to.
  Ref<Node> Target;

  SIMMER_BIND(RewardFly, Target)

 private:
  void Awake() override;
};

}  // namespace simmer
