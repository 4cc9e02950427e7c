/*
 * Wears the sprite of its piece's colour from the moment it is taken, and answers a blast with a
 * single burst from the colour bomb pool.
 */
#include "board/pieces/ColorBomb.h"

#include "board/pieces/SpriteResMgr.h"

namespace simmer {

SIMMER_COMPONENT(ColorBomb);

void ColorBomb::Become(const rules::Piece& piece) {
  Booster::Become(piece);
  SetIcon(piece.color);
}

void ColorBomb::SetIcon(ColorBlockType color) {
  mColorBlockType = color;
  Icon->SetSprite(SpriteResMgr::GetColorBlockSprite(color));
}

void ColorBomb::ShowFx(const GamePools& gamePools, Vec2 position) const {
  GamePools::Burst(*gamePools.colorBombParticlesPool, position);
}

}  // namespace simmer
