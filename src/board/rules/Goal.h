#pragma once

#include <string>

#include "board/rules/GameState.h"

namespace simmer {

/// Something that the player must reach to win a level.
struct Goal {
  virtual ~Goal() = default;

  virtual std::string ToString() const = 0;
  /// How many pieces, covers or points are still missing; never negative.
  virtual int Remaining(const GameState& state) const = 0;
  bool IsComplete(const GameState& state) const { return Remaining(state) == 0; }

  /// This goal as a concrete kind, or null.
  template <class Kind>
  const Kind* As() const {
    return dynamic_cast<const Kind*>(this);
  }
};

struct ReachScoreGoal final : Goal {
  explicit ReachScoreGoal(int score) : score(score) {}
  std::string ToString() const override;
  int Remaining(const GameState& state) const override;

  int score;
};

struct CollectBlockGoal final : Goal {
  CollectBlockGoal(BlockType blockType, int amount) : blockType(blockType), amount(amount) {}
  std::string ToString() const override;
  int Remaining(const GameState& state) const override;

  BlockType blockType;
  int amount;
};

struct CollectBlockerGoal final : Goal {
  CollectBlockerGoal(BlockerType blockerType, int amount) : blockerType(blockerType), amount(amount) {}
  std::string ToString() const override;
  int Remaining(const GameState& state) const override;

  BlockerType blockerType;
  int amount;
};

}  // namespace simmer
