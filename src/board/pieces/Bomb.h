#pragma once

#include "board/pieces/Booster.h"

namespace simmer {

/// The rocket, for a row or for a column.
class Bomb : public Booster {
 public:
  enum class Direction { Horizontal, Vertical };

  void Become(const rules::Piece& piece) override;
  void ShowFx(const GamePools& gamePools, Vec2 position) const override;

  static void PlayHuojianEffect(Vec2 startpos, Direction dir);

  Direction direction = Direction::Horizontal;
};

}  // namespace simmer
