#pragma once

#include <vector>

#include "board/rules/Playthrough.h"

namespace simmer::levels {

inline constexpr int kReportRuns = 100;

/// The bot's games on one level. It plays without regard to the limit, so games played under a generous
/// limit also tell how every smaller one would have gone.
class Trial {
 public:
  Trial(const Level& level, const GameConfiguration& config, int movesAllowed)
      : level_(level), config_(config), movesAllowed_(movesAllowed) {}

  /// Plays until there are this many games. A game's seed depends on the level and its place only.
  void PlayUpTo(int games);

  float WinRate(int moves) const { return Rate(rules::Playthrough::End::Won, moves); }
  float DeadRate(int moves) const { return Rate(rules::Playthrough::End::NoMoveOnBoard, moves); }
  std::vector<rules::Playthrough> Wins(int moves) const;
  /// Over the games that were won; 0 when none was.
  int MedianMovesLeft(int moves) const;

 private:
  float Rate(rules::Playthrough::End end, int moves) const;

  const Level& level_;
  const GameConfiguration& config_;
  int movesAllowed_;
  std::vector<rules::Playthrough> games_;
};

/// The value that `percent` of the values lie below; 0 for none.
int Percentile(std::vector<int> values, int percent);

}  // namespace simmer::levels
