/*
 * Registers the canvas group, which content puts on the enclosing node with `<group>`.
 */
#include "engine/scene/CanvasGroup.h"

namespace simmer {

SIMMER_ATTACHMENT(CanvasGroup, "group");

}  // namespace simmer
