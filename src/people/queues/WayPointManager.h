#pragma once

#include "engine/scene/Component.h"

namespace simmer {

enum class PointType {
  spawnPoint,
  startReadyPoint,
  waitPoint,
  eatPoint,
  endReadyPoint,
  endPoint,
  KitChenPoint,
  PotPoint,
  ServePoint,
  DropPoint,
  Admin_SpawPoint,
  Admin_StartPoint,
  Admin_CenterPoint,
  Admin_OrdingPoint
};

bool ParseValue(std::string_view text, PointType& value);

/// Marks a child of the WayPointManager as a named point.
class PointInfo : public Component {
 public:
  simmer::PointType PointType{};

  SIMMER_BIND(Component, PointType)
};

/// Makes the named points among its children known for the run.
class WayPointManager : public Component {
 public:
  /// Null when the scene has no such point.
  static Node* GetPointTransfrom(PointType type);

 private:
  void Awake() override;
};

struct ScensePointGet {
  static Node* KitChen() { return WayPointManager::GetPointTransfrom(PointType::KitChenPoint); }
};

}  // namespace simmer
