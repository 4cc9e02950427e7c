/*
 * Builds a clickable map of the grid and shows the path between two pressed cells. Start makes the
 * grid before the cubes, because Paint looks up a cell's node to colour it. Presses alternate
 * between setting start_ and searching from it.
 */
#include "people/astar/AstarDemo.h"

#include "engine/ui/Button.h"

namespace simmer {
namespace {

std::string CubeName(Vec2 cell) { return fmt::format("{}_{}", cell.x, cell.y); }

}  // namespace

SIMMER_COMPONENT(AstarDemo);

void AstarDemo::Start() {
  AstarMgr::Instance().InitMapInfo(mapW, mapH);
  for (int x = 0; x < mapW; ++x) {
    for (int y = 0; y < mapH; ++y) AddCube(x, y);
  }
}

void AstarDemo::AddCube(int x, int y) {
  const Vec2 cell{static_cast<float>(x), static_cast<float>(y)};
  Node& copy = cube->Clone();
  // Paint finds the cube by this name, so it has to be set before the first Paint.
  copy.name = CubeName(cell);
  copy.SetLocalPosition(Vec2{beginX, beginY} + cell * Vec2{offsetX, OffsetY});
  copy.Get<Button>().onPointerDown.Subscribe(*this, [this, cell] { Choose(cell); });
  Paint(cell, nomal);
}

void AstarDemo::Choose(Vec2 cell) {
  if (!start_) {
    for (const Vec2 old : std::exchange(painted_, {cell})) Paint(old, nomal);
    start_ = cell;
    return Paint(cell, yellow);
  }
  // start_ is cleared even when no path comes back, so the next press begins a new search.
  for (const AstarNode* node : AstarMgr::Instance().FindPath(*std::exchange(start_, std::nullopt), cell)) {
    Paint(painted_.emplace_back(node->x, node->y), green);
  }
}

// A blocked cell always stays red.
void AstarDemo::Paint(Vec2 cell, Color color) {
  const bool isBlocked = AstarMgr::Instance().NodeAt(cell)->type == AstarNode::kBlocked;
  GetNode().Get<Image>(CubeName(cell)).color = isBlocked ? red : color;
}

}  // namespace simmer
