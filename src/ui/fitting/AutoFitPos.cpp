/*
 * Sets the node's height once, at start, and leaves x alone.
 */
#include "ui/fitting/AutoFitPos.h"

#include "ui/fitting/Aspect.h"

namespace simmer {

SIMMER_COMPONENT(AutoFitPos);

void AutoFitPos::Start() { GetNode().SetPosition({GetNode().Position().x, ByAspect(Y1, Y2)}); }

}  // namespace simmer
