/*
 * Attaches the visitor's scheduler to a child of the kept scene node, on the first call only.
 */
#include "restaurant/inflow/SpecialEventSystem.h"

#include "engine/scene/Stage.h"
#include "restaurant/inflow/SpecailEventControl.h"

namespace simmer {

void SpecialEventSystem::Init() {
  if (std::exchange(IsInit, true)) return;
  Scenes().Kept().AddChild("SpecialControl").Add<SpecailEventControl>();
}

}  // namespace simmer
