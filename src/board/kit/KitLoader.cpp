/*
 * Asks for the manager's instance on waking, for the side effect alone.
 */
#include "board/kit/KitLoader.h"

#include "board/kit/KorvaneManager.h"

namespace simmer {

SIMMER_COMPONENT(KitLoader);

void KitLoader::Awake() { KorvaneManager::Instance(); }

}  // namespace simmer
