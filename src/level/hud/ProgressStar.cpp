/*
 * Switches the sprite and the glow together, and starts unlit on waking.
 */
#include "level/hud/ProgressStar.h"

namespace simmer {

SIMMER_COMPONENT(ProgressStar);

void ProgressStar::SetLit(bool isLit) {
  image->SetSprite(isLit ? onSprite : offSprite);
  GetNode().Child(0).SetActive(isLit);
}

}  // namespace simmer
