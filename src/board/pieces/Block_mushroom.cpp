/*
 * Chooses the mushroom's sprite by the hits it has left: directly when the piece is taken from the
 * pool, and through SwapIcon later, when the new count has a sprite of its own.
 */
#include "board/pieces/Block_mushroom.h"

#include "board/pieces/SpriteResMgr.h"

namespace simmer {

SIMMER_COMPONENT(Block_mushroom);

void Block_mushroom::Become(const rules::Piece& piece) {
  Block::Become(piece);
  Icon->SetSprite(SpriteResMgr::GetMushroom(piece.hitsLeft));
}

void Block_mushroom::SetState(int remains) {
  const Sprite* sprite = SpriteResMgr::GetMushroom(remains);
  if (sprite && sprite != Icon->GetSprite()) SwapIcon(sprite);
}

}  // namespace simmer
