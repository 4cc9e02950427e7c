#pragma once

#include <cstdint>
#include <optional>

#include "board/rules/Board.h"

namespace simmer::rules {

/// A player that tries every move on a copy of the board and takes the one that does most for the goals.
/// It uses no props and knows nothing of the pieces to come.
class Bot {
 public:
  explicit Bot(std::uint64_t seed = 1) : chance_(seed) {}

  /// The cell to tap on a board at rest; nothing when the board has no move.
  std::optional<int> ChooseCell(const Board& board);

 private:
  Chance chance_;
};

}  // namespace simmer::rules
