#include "engine/nav/NavGraph.h"

#include "engine/scene/BoxCollider.h"

namespace simmer {

SIMMER_ELEMENT(NavGraph, "navgraph");

NavGraph* NavGraph::Current() { return App::Current().Get<Ref<NavGraph>>(); }

void NavGraph::Rescan(Rect box) {
  if (NavGraph* graph = Current()) {
    graph->stale_ = graph->stale_.value_or(box).Including(box.min).Including(box.max);
  }
}

void NavGraph::Awake() {
  // A scene that is entered again brings a copy of its kept nodes, which does not stay.
  if (!Current()) App::Current().Get<Ref<NavGraph>>() = this;
  stale_ = Rect::Around(GetNode().Position(), extent);
  grid_.emplace(*stale_, cellSize);
}

const NavGrid& NavGraph::Grid() {
  if (const auto box = std::exchange(stale_, std::nullopt)) {
    std::vector<Rect> obstacles;
    for (const BoxCollider* collider : BoxCollider::All(kObstacleTag)) {
      obstacles.push_back(collider->WorldBounds());
    }
    grid_->Rescan(*box, obstacles);
  }
  return *grid_;
}

}  // namespace simmer
