#pragma once

#include "engine/ui/Image.h"
#include "people/astar/AstarMgr.h"

namespace simmer {

/// Shows AstarMgr's grid as cubes: one press chooses the start, the next paints the way to it.
class AstarDemo : public Component {
 public:
  int mapW = 5;
  int mapH = 5;
  float offsetX = 2;
  float OffsetY = 2;
  float beginX = -3;
  float beginY = 5;
  Color nomal;
  Color red = Color::Hex(0xF0412F);
  Color yellow = Color::Hex(0xFFDA2E);
  Color green = Color::Hex(0x58C832);
  /// The inactive cube that every cell is a copy of.
  Ref<Node> cube;

  SIMMER_BIND(Component, mapW, mapH, offsetX, OffsetY, beginX, beginY, nomal, red, yellow, green, cube)

 private:
  void Start() override;
  void AddCube(int x, int y);
  void Choose(Vec2 cell);
  void Paint(Vec2 cell, Color color);

  std::optional<Vec2> start_;
  std::vector<Vec2> painted_;
};

}  // namespace simmer
