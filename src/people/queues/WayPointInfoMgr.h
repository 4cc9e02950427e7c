#pragma once

#include "engine/scene/Node.h"
#include "foundation/Singlton.h"
#include "people/queues/LineUpType.h"

namespace simmer {

/// Every way point, listed under the kind of queue that it belongs to.
class WayPointInfoMgr : public Singlton<WayPointInfoMgr> {
 public:
  void AddWaypointInfo(LineUpType type, Node& point) { points_[type].push_back(point); }

  /// These two answer null for a kind without points.
  const std::vector<Ref<Node>>* GetAllWaypoint(LineUpType type) const {
    const auto found = points_.find(type);
    return found == points_.end() ? nullptr : &found->second;
  }
  Node* GetRandomWayPoint(LineUpType type) const {
    const auto* points = GetAllWaypoint(type);
    return points ? Chance().Pick(*points).Get() : nullptr;
  }

 private:
  std::map<LineUpType, std::vector<Ref<Node>>> points_;
};

}  // namespace simmer
