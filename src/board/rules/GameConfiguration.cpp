#include "board/rules/GameConfiguration.h"

#include <fmt/format.h>

#include <algorithm>

namespace simmer {

std::string TileScoreOverride::ToString() const {
  return fmt::format("{}: {}", std::visit([](auto kind) { return KindName(kind); }, type), score);
}

int GameConfiguration::GetScore(TileScoreOverride::Kind kind) const {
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

std::vector<BoosterType> GameConfiguration::BoostersEarnedBy(int size) const {
  std::vector<BoosterType> best;
  for (const BoosterType type : kBoosterTypes) {
    const int needed = boosterNeededMatches[type];
    if (needed > size) continue;
    if (!best.empty() && needed > boosterNeededMatches[best.front()]) best.clear();
    if (best.empty() || needed == boosterNeededMatches[best.front()]) best.push_back(type);
  }
  return best;
}

}  // namespace simmer
