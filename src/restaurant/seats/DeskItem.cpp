/*
 * Has the navigation graph rescanned under the colliders of a table and its two seats when the
 * table starts.
 */
#include "restaurant/seats/DeskItem.h"

#include "engine/nav/NavGraph.h"
#include "engine/scene/BoxCollider.h"

namespace simmer {

SIMMER_COMPONENT(DeskItem);

void DeskItem::Start() {
  for (const Node* furniture : {&GetNode(), seat1.Get(), seat2.Get()}) {
    NavGraph::Rescan(furniture->Get<BoxCollider>().WorldBounds());
  }
}

}  // namespace simmer
