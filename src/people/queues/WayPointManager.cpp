/*
 * Collects the marked children of a WayPointManager into a map held by the current App, so that
 * the static lookup needs no instance.
 */
#include "people/queues/WayPointManager.h"

#include "engine/core/Log.h"

namespace simmer {
namespace {

Ref<Node>& PointOf(PointType type) { return App::Current().Get<std::map<PointType, Ref<Node>>>()[type]; }

}  // namespace

SIMMER_COMPONENT(PointInfo);
SIMMER_COMPONENT(WayPointManager);

bool ParseValue(std::string_view text, PointType& value) {
  return ParseChoice(text, value,
                     {"spawnPoint", "startReadyPoint", "waitPoint", "eatPoint", "endReadyPoint", "endPoint",
                      "KitChenPoint", "PotPoint", "ServePoint", "DropPoint", "Admin_SpawPoint",
                      "Admin_StartPoint", "Admin_CenterPoint", "Admin_OrdingPoint"});
}

Node* WayPointManager::GetPointTransfrom(PointType type) {
  // A missing point is only logged; the null is still returned, so callers must check for it.
  if (!PointOf(type)) Log("不包含此路径信息");
  return PointOf(type);
}

void WayPointManager::Awake() {
  for (Node* child : GetNode().Children()) {
    const PointInfo* info = child->TryGet<PointInfo>();
    // The first child with a given PointType keeps it; children without a PointInfo are passed
    // over.
    if (info && !PointOf(info->PointType)) PointOf(info->PointType) = child;
  }
}

}  // namespace simmer
