/*
 * Shows the blast as a burst from the dynamite pool, together with the bomb sound.
 */
#include "board/pieces/Dynamite.h"

#include "ui/sound/MusicManager.h"

namespace simmer {

SIMMER_COMPONENT(Dynamite);

void Dynamite::ShowFx(const GamePools& gamePools, Vec2 position) const {
  GamePools::Burst(*gamePools.dynamiteParticlesPool, position);
  MusicManager::Instance().PlaySFX("use_bomb_sfx");
}

}  // namespace simmer
