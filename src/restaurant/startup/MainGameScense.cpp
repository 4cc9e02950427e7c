/*
 * Puts the scene component in its shared slot as it wakes, which is where instance() looks.
 */
#include "restaurant/startup/MainGameScense.h"

#include "foundation/MonoSingleton.h"

namespace simmer {

SIMMER_COMPONENT(MainGameScense);
SIMMER_COMPONENT(MGameScense);

MainGameScense* MainGameScense::instance() { return InstanceOf<MainGameScense>(); }

void MainGameScense::Awake() { InstanceOf<MainGameScense>() = this; }

}  // namespace simmer
