#pragma once

#include "people/queues/WayPointInfo.h"
#include "people/queues/WayPointManager.h"

namespace simmer {

/// The register point of each kind of queue, and of each named point. The first to register stays in force.
class RegisterMgr {
 public:
  static void AddRegister(LineUpType type, WayPointInfo& point);
  static WayPointInfo* GetRegister(LineUpType type);
  static void AddPointRegister(PointType type, WayPointInfo& point);
  static WayPointInfo* GetPointRegister(PointType type);
};

}  // namespace simmer
