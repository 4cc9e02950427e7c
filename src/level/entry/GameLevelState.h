#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Shows `LevelArea` while levels are open, and `FoodArea` in its place otherwise.
class GameLevelState : public Component {
 public:
  Ref<Node> FoodArea, LevelArea;

  SIMMER_BIND(Component, FoodArea, LevelArea)

 private:
  void Start() override;
};

}  // namespace simmer
