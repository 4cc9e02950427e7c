#pragma once

#include "engine/nav/NavGrid.h"
#include "engine/scene/Component.h"

namespace simmer {

/// The scene's walkable floor: a grid around its node, blocked under the colliders tagged "Obstacle".
class NavGraph : public Component {
 public:
  static constexpr std::string_view kObstacleTag = "Obstacle";

  /// Null when no scene has one.
  static NavGraph* Current();
  /// Asks for the cells in a world box to be looked at again, which happens before the grid is next used.
  static void Rescan(Rect box);

  const NavGrid& Grid();

  Vec2 extent{10, 10};
  float cellSize = 0.1f;

  SIMMER_BIND(Component, extent, cellSize)

 private:
  void Awake() override;

  std::optional<NavGrid> grid_;
  std::optional<Rect> stale_;
};

}  // namespace simmer
