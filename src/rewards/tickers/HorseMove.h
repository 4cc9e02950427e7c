#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// A marquee: its items drift to the left and come round again.
class HorseMove : public Component {
 public:
  /// From left to right.
  std::vector<Ref<Node>> items;
  float speed = 1;  ///< Local units a second.
  SIMMER_BIND(Component, items, speed)

 private:
  void Awake() override;
  void OnEnable() override;
  void Drift(std::size_t index);

  /// One for each item.
  std::vector<Job> tweens;
  Vec2 start;
  float end = 0;
};

}  // namespace simmer
