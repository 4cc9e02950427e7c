#pragma once

#include <cstdint>

#include "board/rules/GameConfiguration.h"
#include "board/rules/Level.h"

namespace simmer::rules {

/// The bot's pace on a timed level.
inline constexpr float kSecondsPerTap = 1.5f;

/// How one game of the bot ended.
struct Playthrough {
  enum class End { Won, OutOfMoves, NoMoveOnBoard };

  End end = End::OutOfMoves;
  int moves = 0;
  /// Before the end award.
  int score = 0;
};

/// The moves that a level's limit gives the bot.
int MovesAllowed(const Level& level);
/// Lets the bot play a level from its start.
Playthrough PlayLevel(const Level& level, const GameConfiguration& config, std::uint64_t seed,
                      int movesAllowed);

}  // namespace simmer::rules
