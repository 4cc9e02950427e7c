/*
 * Shows the child whose index equals the direction and hides the others.
 */
#include "board/effects/Effect_huojian.h"

namespace simmer {

SIMMER_COMPONENT(Effect_huojian);

void Effect_huojian::SetDirection(Dir mdir) {
  for (int i = 0; i < std::ssize(Dirs); ++i) Dirs[i]->SetActive(i == static_cast<int>(mdir));
}

}  // namespace simmer
