/*
 * Hands the node to the stage for keeping when it starts.
 */
#include "ui/fitting/DontDestroyObj.h"

#include "engine/scene/Stage.h"

namespace simmer {

SIMMER_COMPONENT(DontDestroyObj);

void DontDestroyObj::Start() { Scenes().Keep(GetNode()); }

}  // namespace simmer
