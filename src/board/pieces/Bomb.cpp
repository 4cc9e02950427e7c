/*
 * Settles the rocket's direction when the piece is taken, then uses it on firing to choose both
 * the burst pool and the way the rocket effect flies.
 */
#include "board/pieces/Bomb.h"

#include "board/effects/GameBoosterEffect.h"
#include "ui/sound/MusicManager.h"

namespace simmer {

SIMMER_COMPONENT(Bomb);

void Bomb::Become(const rules::Piece& piece) {
  Booster::Become(piece);
  // Booster::Become has to run first, since it sets the type read here. Whatever is not
  // HorizontalBomb counts as vertical.
  direction = type == BoosterType::HorizontalBomb ? Direction::Horizontal : Direction::Vertical;
}

void Bomb::ShowFx(const GamePools& gamePools, Vec2 position) const {
  const bool horizontal = direction == Direction::Horizontal;
  GamePools::Burst(horizontal ? *gamePools.horizontalBombParticlesPool : *gamePools.verticalBombParticlesPool,
                   position);
  PlayHuojianEffect(position, direction);
}

void Bomb::PlayHuojianEffect(Vec2 startpos, Direction dir) {
  GameBoosterEffect::Show_Huojian(startpos, dir == Direction::Horizontal);
  MusicManager::Instance().PlaySFX("use_rocket_sfx");
}

}  // namespace simmer
