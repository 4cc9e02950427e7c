#pragma once

#include "foundation/MonoSingleton.h"
#include "screens/fly/RewardFly.h"

namespace simmer {

/// Flies popularity icons.
class RenqiFly : public RewardFly {
 public:
  static RenqiFly& Instance() { return *InstanceOf<RenqiFly>(); }

  /// Outside variant 1 nothing flies, and `Oncomplete` does not run.
  void Play(int m, Vec2 startPoint, Vec2 endPoint, Action Oncomplete = {}) override;

 private:
  void Awake() override { InstanceOf<RenqiFly>() = this; }
};

}  // namespace simmer
