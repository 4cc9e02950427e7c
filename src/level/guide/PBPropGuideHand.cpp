/*
 * Hands its own node to `PBMainGameMgr` as the guide's hand when it starts.
 */
#include "level/guide/PBPropGuideHand.h"

#include "level/mode/PBMainGameMgr.h"

namespace simmer {

SIMMER_COMPONENT(PBPropGuideHand);

void PBPropGuideHand::Start() { PBMainGameMgr::Instance().SetPropHand(GetNode()); }

}  // namespace simmer
