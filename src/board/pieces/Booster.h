#pragma once

#include "board/pieces/GamePools.h"
#include "board/pieces/TileEntity.h"

namespace simmer {

/// A piece that blasts. What it takes is up to the rules; this is what the player sees of it.
class Booster : public TileEntity {
 public:
  void Become(const rules::Piece& piece) override {
    TileEntity::Become(piece);
    type = piece.booster;
  }

  /// The blast's own picture and sound, at a point of the world.
  virtual void ShowFx(const GamePools& gamePools, Vec2 position) const = 0;

  BoosterType type = BoosterType::HorizontalBomb;
};

}  // namespace simmer
