#pragma once

#include "board/rules/Grid.h"

/// Boosters that touch, and what they make together. Huojian is a rocket, zhadan a dynamite.
namespace simmer::CombinProp {

enum class CombinType {
  None,
  Huojian_huojian,
  Huojian_zhadan,
  Zhadan_zhadan,
  ColorSame_Huojian,
  ColorSame_zhadan,
  ColorSame_ColorSame,
};

/// The boosters joined to the one in `cell`, that one first.
rules::PieceList GetConnectInfo(const rules::Grid& grid, int cell);
/// The strongest combination that a group just found holds.
CombinType GetCombinType(const rules::Grid& grid, const rules::PieceList& group);
/// Every booster that touches another, group by group: what the combination guide points at.
rules::PieceList CombiningBoosters(const rules::Grid& grid);

}  // namespace simmer::CombinProp
