#pragma once

#include "board/rules/CombinProp.h"
#include "board/rules/Grid.h"

namespace simmer::rules {

/// The pieces that the booster in `cell` covers, itself included. No blast covers holes or collectables.
PieceList Resolve(const Grid& grid, int cell);
/// The pieces that a combination at `cell` covers, or turns into boosters if it goes by `color`.
PieceList CombinationArea(const Grid& grid, CombinProp::CombinType type, int cell, ColorBlockType color);
/// Orders pieces just listed by their distance from `cell`, nearest first.
void DestoryListSort(const Grid& grid, PieceList& list, int cell);

}  // namespace simmer::rules
