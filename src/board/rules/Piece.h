#pragma once

#include <cstdint>
#include <vector>

#include "board/rules/Kinds.h"

namespace simmer::rules {

/// Names one piece for as long as its board lasts; never used again for another.
using PieceId = int;
inline constexpr PieceId kNoPiece = 0;
inline constexpr int kNoCell = -1;

enum class ShellPhase : std::uint8_t { Closed, JustOpened, Open };

/// What stands in a cell: a block of any kind, a booster, or nothing (false) while the cell awaits a piece.
struct Piece {
  explicit operator bool() const { return id != kNoPiece; }

  bool IsBlock() const { return id != kNoPiece && !isBooster; }
  bool Is(BlockType type) const { return block == type; }
  bool Is(BoosterType type) const { return isBooster && booster == type; }
  bool IsColorBlock() const { return IsColor(block); }
  bool IsOpenShell() const { return shell != ShellPhase::Closed; }
  /// "Block1", "Dynamite": the kind as a level file spells it.
  std::string_view Name() const { return isBooster ? KindName(booster) : KindName(block); }

  PieceId id = kNoPiece;
  /// `RandomBlock`, which no block on a board ever is, for a booster and for nothing.
  BlockType block = BlockType::RandomBlock;
  BoosterType booster = BoosterType::HorizontalBomb;
  /// The colour that a colour bomb clears.
  ColorBlockType color = ColorBlockType::ColorBlock1;
  bool isBooster = false;
  /// More than 1 only for boxes and mushrooms.
  std::int8_t hitsLeft = 1;
  ShellPhase shell = ShellPhase::Closed;
};

/// A piece and the cell where it was last seen. It may have fallen or left since: ask `Grid::Find`.
struct PieceRef {
  PieceId id = kNoPiece;
  int cell = kNoCell;
};
using PieceList = std::vector<PieceRef>;

}  // namespace simmer::rules
