#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Walks its node to a destination over the NavGraph, or straight there in a scene without one.
class NavAgent : public Component {
 public:
  /// Gives up the present path. The new one is planned at the next update in which `canSearch` is on.
  void SetDestination(Vec2 world);
  /// False from SetDestination until an update has finished the path, even one of no length.
  bool ReachedEndOfPath() const { return !destination_ && corners_.empty(); }
  /// In world units a second; zero while standing.
  Vec2 DesiredVelocity() const;

  float speed = 1;
  bool canSearch = true;
  /// Just before a path is planned.
  Event<> onSearchPath;

  SIMMER_BIND(Component, speed)

 private:
  void Update() override;
  void OnDisable() override;
  void Search();
  void Advance(float distance);

  std::optional<Vec2> destination_;
  /// What is left of the path, the next corner last.
  std::vector<Vec2> corners_;
};

}  // namespace simmer
