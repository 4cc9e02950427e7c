/*
 * Looks up scores and turns group sizes into boosters. Both booster methods read the same
 * thresholds, but one goes by the order of kBoosterTypes and the other by the highest threshold.
 */
#include "board/rules/GameConfiguration.h"

#include <fmt/format.h>

#include <algorithm>

namespace simmer {

std::string TileScoreOverride::ToString() const {
  return fmt::format("{}: {}", std::visit([](auto kind) { return KindName(kind); }, type), score);
}

int GameConfiguration::GetScore(TileScoreOverride::Kind kind) const {
  // Variants are equal only if they hold the same type and value, so a block never matches a
  // booster's override.
  const auto found = std::ranges::find(tileScoreOverrides, kind, &TileScoreOverride::type);
  return found == tileScoreOverrides.end() ? defaultTileScore : found->score;
}

std::optional<BoosterType> GameConfiguration::GetCanCombinType(int size) const {
  std::optional<BoosterType> last;
  for (const BoosterType type : kBoosterTypes) {
    if (boosterNeededMatches[type] <= size) last = type;
  }
  return last;
}

BoosterChoices GameConfiguration::BoostersEarnedBy(int size) const {
  std::optional<int> highest;
  for (const BoosterType type : kBoosterTypes) {
    const int needed = boosterNeededMatches[type];
    if (needed <= size && (!highest || needed > *highest)) highest = needed;
  }
  BoosterChoices best;
  for (const BoosterType type : kBoosterTypes) {
    // With thresholds 5, 5, 6 and 9, size 5 gives two choices, size 7 one and size 4 none.
    if (highest && boosterNeededMatches[type] == *highest) best.types[best.count++] = type;
  }
  return best;
}

}  // namespace simmer
