#pragma once

#include "foundation/MonoSingleton.h"
#include "screens/fly/RewardFly.h"

namespace simmer {

/// Flies ingots to the piggy bank.
class YuanBaoFly : public RewardFly {
 public:
  static YuanBaoFly& Instance() { return *InstanceOf<YuanBaoFly>(); }

 private:
  void Awake() override;
};

}  // namespace simmer
