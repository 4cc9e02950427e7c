#pragma once

#include "board/dev/Vec3.h"
#include "engine/scene/Component.h"

namespace simmer {

/// A homing missile in space, whose third axis is its node's depth. It climbs first, and turns the quicker
/// the faster it flies. Without a target it flies straight on.
class Missile3D : public Component {
 public:
  /// Degrees a second, at full speed.
  float MaximumRotationSpeed = 120;
  float AcceleratedVeocity = 12.8f;
  float MaximumVelocity = 30;
  float MaximumLifeTime = 8;
  /// How long it climbs.
  float AccelerationPeriod = 0.5f;
  OptionalRef<Node> Target;
  float CurrentVelocity = 0;
  /// The cue that loops while it flies, if any.
  std::string sound;

  SIMMER_BIND(Component, MaximumRotationSpeed, AcceleratedVeocity, MaximumVelocity, MaximumLifeTime,
              AccelerationPeriod, Target, CurrentVelocity, sound)

 private:
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void Steer();
  bool TouchesTrigger() const;
  void Explode();

  Vec3 forward_{0, 0, 1};
  float lifeTime_ = 0;
};

}  // namespace simmer
