/*
 * Puts each goal into words and works out what it still lacks from the counters in GameState,
 * which it only reads.
 */
#include "board/rules/Goal.h"

#include <fmt/format.h>

#include <algorithm>

namespace simmer {

std::string ReachScoreGoal::ToString() const { return fmt::format("Reach {} points", score); }

int ReachScoreGoal::Remaining(const GameState& state) const { return std::max(0, score - state.score); }

std::string CollectBlockGoal::ToString() const {
  return fmt::format("Collect {} {}", amount, KindName(blockType));
}

int CollectBlockGoal::Remaining(const GameState& state) const {
  // IsComplete tests for exactly zero, so a surplus must not go negative: 12 collected of 10
  // leaves 0, not -2.
  return std::max(0, amount - state.collectedBlocks[blockType]);
}

std::string CollectBlockerGoal::ToString() const {
  return fmt::format("Collect {} {}", amount, KindName(blockerType));
}

int CollectBlockerGoal::Remaining(const GameState& state) const {
  return std::max(0, amount - state.collectedBlockers[blockerType]);
}

}  // namespace simmer
