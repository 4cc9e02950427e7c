#pragma once

#include "engine/scene/Component.h"
#include "people/queues/LineUpType.h"

namespace simmer {

enum class WayPointType { BasePoint, LineUpPoint };

bool ParseValue(std::string_view text, WayPointType& value);

/// The places of one line, as the children of its node, the head first.
class RegisterLineUpInfo : public Component {
 public:
  int LineUpIndex = 0;

  SIMMER_BIND(Component, LineUpIndex)
};

/// A way point. With a `RegisterType` it is where customers go to join a queue of that kind, and the
/// RegisterLineUpInfo nodes below it say where they then stand.
class WayPointInfo : public Component {
 public:
  /// Null for an unknown line. Everyone beyond the last place shares it.
  Node* GetLineUpPoints(int lineIndex, int slot) const;

  WayPointType MWayPointType = WayPointType::BasePoint;
  LineUpType BelongToType = LineUpType::None;
  LineUpType RegisterType = LineUpType::None;

  SIMMER_BIND(Component, MWayPointType, BelongToType, RegisterType)

 private:
  void Awake() override;
  void Start() override;

  std::map<int, Ref<Node>> lines_;
};

}  // namespace simmer
