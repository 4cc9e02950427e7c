/*
 * Answers questions about a loaded level by walking its goals or comparing its score thresholds,
 * and changes nothing.
 */
#include "board/rules/Level.h"

#include <algorithm>

namespace simmer {

int Level::NeededCollectables() const {
  int needed = 0;
  for (const auto& goal : goals) {
    // `As` yields null for a goal of another type, hence the test before use.
    const auto* collect = goal->As<CollectBlockGoal>();
    if (collect && collect->blockType == BlockType::Collectable) needed += collect->amount;
  }
  return needed;
}

bool Level::AreGoalsComplete(const GameState& state) const {
  // A level without goals counts as complete from the start.
  return std::ranges::all_of(goals, [&](const auto& goal) { return goal->IsComplete(state); });
}

// Tests from the top down, which takes the thresholds to be in rising order: with 100, 200 and
// 300, a score of 250 fails the first test and earns 2.
int Level::StarsFor(int score) const {
  if (score >= score3) return 3;
  if (score >= score2) return 2;
  return score >= score1 ? 1 : 0;
}

}  // namespace simmer
