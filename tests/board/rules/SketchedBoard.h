#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "board/rules/Moves.h"
#include "board/rules/Sketch.h"

namespace simmer::rules {

inline constexpr int kTileScore = 10;

/// A level whose random blocks, and so its colour bombs, all have the first colour.
inline Level SketchedLevel(const Sketch& rows) {
  Level level{.availableColors = {ColorBlockType::ColorBlock1}};
  LayTiles(level, rows);
  return level;
}

inline Board BoardOf(const Level& level, std::uint64_t seed = 1) {
  return Board(level, {.defaultTileScore = kTileScore}, seed);
}

inline Board SketchedBoard(const Sketch& rows) { return BoardOf(SketchedLevel(rows)); }

/// The pieces as a sketch, with a space for a vacant cell.
inline Sketch Picture(const Board& board) {
  const Grid& grid = board.Cells();
  Sketch rows(grid.Height());
  for (int cell = 0; cell < grid.Size(); ++cell) {
    const Piece& piece = grid[cell];
    rows[grid.Y(cell)] += !piece ? ' ' : piece.isBooster ? MarkOf(piece.booster) : MarkOf(piece.block);
  }
  return rows;
}

inline std::vector<int> CellsOf(const Report& report, Event::Kind kind) {
  std::vector<int> cells;
  for (const Event& event : report.events) {
    if (event.kind == kind) cells.push_back(event.cell);
  }
  return cells;
}

}  // namespace simmer::rules
