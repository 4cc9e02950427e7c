/*
 * Rescans the mask's area of the grid on each switch, using bounds measured once, when first
 * enabled; closing the game skips it.
 */
#include "people/walking/MaskBake.h"

#include "engine/nav/NavGraph.h"
#include "engine/scene/BoxCollider.h"

namespace simmer {

SIMMER_COMPONENT(MaskBake);

void MaskBake::OnEnable() {
  if (!box_) box_ = GetNode().Get<BoxCollider>().WorldBounds();
  NavGraph::Rescan(*box_);
}

void MaskBake::OnDisable() {
  if (box_ && !App::Current().IsClosing()) NavGraph::Rescan(*box_);
}

}  // namespace simmer
