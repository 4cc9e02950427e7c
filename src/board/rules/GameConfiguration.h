#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "board/rules/Kinds.h"

namespace simmer {

/// The score of one kind: a "BlockScore", a "BlockerScore" or a "BoosterScore".
struct TileScoreOverride {
  using Kind = std::variant<BlockType, BlockerType, BoosterType>;

  std::string ToString() const;

  Kind type;
  int score = 0;
};

struct ResolutionOverride {
  std::string name;
  int width = 0;
  int height = 0;
  float zoomLevel = 0;
  float canvasScalingMatch = 0;
};

struct IapItem {
  std::string storeId;
  int numCoins = 0;
};

/// Booster kinds, each at most once, in the order of `kBoosterTypes`.
struct BoosterChoices {
  const BoosterType* begin() const { return types.data(); }
  const BoosterType* end() const { return types.data() + count; }
  std::size_t size() const { return count; }
  bool empty() const { return count == 0; }

  std::array<BoosterType, kBoosterTypes.size()> types{};
  std::size_t count = 0;
};

/// The board kit's settings: scores, the group sizes that earn boosters, and what a continue buys.
struct GameConfiguration {
  /// The first override of the kind, or the default score.
  int GetScore(TileScoreOverride::Kind kind) const;
  int GetBlockerScore(BlockerType type) const { return GetScore(type); }
  /// The booster that a group of `size` blocks is previewed with: the last one that it is large enough for.
  std::optional<BoosterType> GetCanCombinType(int size) const;
  /// The boosters with the highest threshold that a group of `size` blocks reaches; it earns one of them.
  BoosterChoices BoostersEarnedBy(int size) const;

  int maxLives = 0;
  int timeToNextLife = 0;
  int livesRefillCost = 0;
  int initialCoins = 0;
  int numExtraMoves = 0;
  int extraMovesCost = 0;
  int numExtraTime = 0;
  int extraTimeCost = 0;
  int defaultTileScore = 0;
  std::vector<TileScoreOverride> tileScoreOverrides;
  BoosterMap<int> boosterNeededMatches{{5, 5, 6, 9}};
  BoosterMap<int> ingameBoosterAmount{{1, 1, 1, 1}};
  BoosterMap<int> ingameBoosterCost{{100, 100, 100, 100}};
  float defaultZoomLevel = 0;
  float defaultCanvasScalingMatch = 0;
  std::vector<ResolutionOverride> resolutionOverrides;
  std::string adsGameIdIos;
  std::string adsGameIdAndroid;
  bool adsTestMode = false;
  int rewardedAdCoins = 0;
  std::vector<IapItem> iapItems;
};

}  // namespace simmer
