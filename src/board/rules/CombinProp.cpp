/*
 * Finds boosters that touch and names what they make. GetConnectInfo spreads from one cell to its
 * whole group, GetCombinType ranks what such a group holds, and CombiningBoosters repeats the
 * search across the board.
 */
#include "board/rules/CombinProp.h"

namespace simmer::CombinProp {

using rules::Grid;
using rules::PieceList;
using rules::PieceRef;

PieceList GetConnectInfo(const Grid& grid, int cell) {
  PieceList group = {grid.Ref(cell)};
  // The list is its own queue: it grows while the index walks it, which would invalidate
  // iterators. AddOnce ends the walk by refusing boosters already listed.
  for (std::size_t next = 0; next < group.size(); ++next) {
    for (const int side : grid.Neighbours(group[next].cell)) {
      if (grid[side].isBooster) AddOnce(group, grid.Ref(side));
    }
  }
  return group;
}

CombinType GetCombinType(const Grid& grid, const PieceList& group) {
  BoosterMap<int> count;
  for (const PieceRef member : group) ++count[grid[member.cell].booster];
  const int rockets = count[BoosterType::HorizontalBomb] + count[BoosterType::VerticalBomb];
  const int dynamites = count[BoosterType::Dynamite];
  const int colorBombs = count[BoosterType::ColorBomb];

  // The tests run from strongest to weakest, so their order matters: two dynamites and a rocket
  // give Zhadan_zhadan, not Huojian_zhadan.
  if (colorBombs >= 2) return CombinType::ColorSame_ColorSame;
  if (colorBombs > 0 && dynamites > 0) return CombinType::ColorSame_zhadan;
  if (colorBombs > 0 && rockets > 0) return CombinType::ColorSame_Huojian;
  if (dynamites >= 2) return CombinType::Zhadan_zhadan;
  if (dynamites > 0 && rockets > 0) return CombinType::Huojian_zhadan;
  return rockets >= 2 ? CombinType::Huojian_huojian : CombinType::None;
}

PieceList CombiningBoosters(const Grid& grid) {
  PieceList combining;
  for (const PieceRef booster : grid.Boosters()) {
    // Without this a group of three would be listed three times, once from each member.
    if (Holds(combining, booster.id)) continue;
    const PieceList group = GetConnectInfo(grid, booster.cell);
    if (group.size() > 1) combining.insert(combining.end(), group.begin(), group.end());
  }
  return combining;
}

}  // namespace simmer::CombinProp
