/*
 * Puts a pooled burst in its place before its particle systems start.
 */
#include "board/pieces/TileParticles.h"

#include "engine/fx/Particles.h"

namespace simmer {

SIMMER_COMPONENT(TileParticles);

void TileParticles::PlayAt(Vec2 position) {
  GetNode().SetPosition(position);
  PlayParticles(GetNode());
}

}  // namespace simmer
