/*
 * Converts between drawn boards and level tiles through two strings of marks, in which the index
 * of a mark is the value of its kind. `LayTiles` looks marks up by way of `TileOf`, and `MarkOf`
 * indexes the same strings in the other direction.
 */
#include "board/rules/Sketch.h"

#include <fmt/format.h>

#include <stdexcept>

namespace simmer::rules {
namespace {

// In the order of the enumerations.
constexpr std::string_view kBlockMarks = "123456._osfzxyABCDEFphm";
constexpr std::string_view kBoosterMarks = "-|*@";
constexpr char kIceMark = 'i';
// Catches a missing or surplus mark, but not two in the wrong order.
static_assert(kBlockMarks.size() == kBlockTypeCount);

LevelTile TileOf(char mark) {
  // Ice has its own test because it is a cover and not a kind, so its mark is in neither string.
  if (mark == kIceMark) return {BlockType::RandomBlock, BlockerType::Ice};
  // 'x' stands at index 12 and so becomes `Box1`. The blocker keeps its default, `None`.
  if (kBlockMarks.find(mark) != kBlockMarks.npos) return {static_cast<BlockType>(kBlockMarks.find(mark))};
  if (kBoosterMarks.find(mark) != kBoosterMarks.npos)
    return {static_cast<BoosterType>(kBoosterMarks.find(mark))};
  throw std::invalid_argument(fmt::format("unknown mark '{}'", mark));
}

}  // namespace

void LayTiles(Level& level, const Sketch& rows) {
  level.height = static_cast<int>(rows.size());
  // The first row sets the width for all; a sketch without rows makes `at` throw
  // std::out_of_range.
  level.width = static_cast<int>(rows.at(0).size());
  level.tiles.clear();
  for (const std::string& row : rows) {
    if (std::ssize(row) != level.width) throw std::invalid_argument(fmt::format("ragged row '{}'", row));
    // Row by row from the top, as `Level::tiles` expects: in a sketch 3 wide, the middle of the
    // second row gets index 4.
    for (const char mark : row) level.tiles.push_back(TileOf(mark));
  }
}

char MarkOf(BlockType type) { return kBlockMarks[static_cast<int>(type)]; }

char MarkOf(BoosterType type) { return kBoosterMarks[static_cast<int>(type)]; }

}  // namespace simmer::rules
