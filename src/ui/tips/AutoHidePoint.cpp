/*
 * Disables once, on waking, the graphics and box colliders that GetAll finds from its node,
 * skipping inactive nodes and leaving the nodes themselves active.
 */
#include "ui/tips/AutoHidePoint.h"

#include "engine/scene/BoxCollider.h"
#include "engine/scene/Graphic.h"

namespace simmer {

SIMMER_COMPONENT(AutoHidePoint);

namespace {

template <class Aid>
void SwitchOff(const Node& root) {
  for (Aid* aid : root.GetAll<Aid>()) {
    if (aid->GetNode().IsActive()) aid->SetEnabled(false);
  }
}

}  // namespace

void AutoHidePoint::Awake() {
  SwitchOff<Graphic>(GetNode());
  SwitchOff<BoxCollider>(GetNode());
}

}  // namespace simmer
