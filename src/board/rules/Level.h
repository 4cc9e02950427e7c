#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "board/rules/Goal.h"

namespace simmer {

/// One cell of a level file: a "BlockTile" or a "BoosterTile", perhaps under ice.
struct LevelTile {
  bool Is(BlockType block) const { return type == decltype(type)(block); }
  bool IsBooster() const { return std::holds_alternative<BoosterType>(type); }

  std::variant<BlockType, BoosterType> type = BlockType::RandomBlock;
  BlockerType blockerType = BlockerType::None;
};

/// A level as its file describes it.
struct Level {
  /// How many collectables the goals ask for, and so how many the level puts on the board.
  int NeededCollectables() const;
  bool AreGoalsComplete(const GameState& state) const;
  /// From 0 to 3.
  int StarsFor(int score) const;

  int id = 0;
  int width = 0;
  int height = 0;
  /// Row by row from the top.
  std::vector<LevelTile> tiles;
  LimitType limitType = LimitType::Moves;
  /// Moves or seconds.
  int limit = 0;
  /// Moves or seconds that a tap on a block without a group costs.
  int penalty = 0;
  std::vector<std::shared_ptr<const Goal>> goals;
  /// A colour listed twice is twice as likely.
  std::vector<ColorBlockType> availableColors;
  int score1 = 0;
  int score2 = 0;
  int score3 = 0;
  bool awardBoostersWithRemainingMoves = false;
  BoosterType awardedBoosterType = BoosterType::HorizontalBomb;
  /// Percent of new pieces that are collectables while some are owed.
  int collectableChance = 0;
  BoosterMap<bool> availableBoosters;
};

}  // namespace simmer
