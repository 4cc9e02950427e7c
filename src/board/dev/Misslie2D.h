#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Chases a node in the plane, ever faster, until its time is up. Without a target it flies straight on.
class Misslie2D : public Component {
 public:
  void ReInit();

  float RuningSpeed = 0;
  float AddSpeed = 100;
  float MaxSpeed = 500;
  OptionalRef<Node> Target;
  float LifeTime = 6;
  bool IsExplode = false;

  SIMMER_BIND(Component, RuningSpeed, AddSpeed, MaxSpeed, Target, LifeTime)

 protected:
  /// For derived movers.
  virtual void Explode() {}

 private:
  void Update() override;

  float mRunTime_ = 0;
};

}  // namespace simmer
