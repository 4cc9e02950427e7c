#pragma once

#include "board/pieces/Block.h"

namespace simmer {

/// The mushroom, which loses most of its cap to the first hit.
class Block_mushroom : public Block {
 public:
  void Become(const rules::Piece& piece) override;
  void ShowState(const rules::Piece& piece) override { SetState(piece.hitsLeft); }

  void SetState(int remains);
};

}  // namespace simmer
