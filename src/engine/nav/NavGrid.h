#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace simmer {

/// A floor cut into square cells, each free or blocked, and the search for a way across it.
class NavGrid {
 public:
  NavGrid(Rect area, float cellSize);

  /// Looks again at the cells that touch `box`: those whose centre lies in an obstacle are blocked.
  void Rescan(Rect box, std::span<const Rect> obstacles);
  bool IsWalkable(Vec2 point) const;

  /// The corners of a short way, ending at `to` or, when that cannot be reached, at the nearest cell that
  /// can. A walker that stands on blocked cells is first led off them. Never empty.
  std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

 private:
  class Search;

  int Column(float x) const;
  int Row(float y) const;
  int CellAt(Vec2 point) const { return Row(point.y) * columns_ + Column(point.x); }
  Vec2 Centre(int cell) const;
  bool IsClear(Vec2 from, Vec2 to) const;
  std::vector<Vec2> Straighten(Vec2 from, std::span<const Vec2> steps) const;

  Rect area_;
  float cellSize_;
  int columns_;
  int rows_;
  std::vector<char> blocked_;
};

}  // namespace simmer
