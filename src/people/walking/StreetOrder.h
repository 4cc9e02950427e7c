#pragma once

#include "engine/scene/Node.h"

namespace simmer {

/// The sorting orders that people pass through on their way in and out.
constexpr int kStreetOrder = -2;
constexpr int kDoorOrder = 1;
constexpr int kHallOrder = 3;

/// Keeps someone who walks in from the street behind the front wall while they are out there.
class StreetOrder {
 public:
  void Apply(Vec2 localPosition, Node& holder) {
    if (localPosition.x >= kDoorX && !std::exchange(isSetLayer, true)) holder.order = kDoorOrder;
    if (localPosition.x <= kDoorX && localPosition.y >= kStreetY) holder.order = kStreetOrder;
  }

  /// The one change on passing the door has been made during this visit.
  bool isSetLayer = false;

 private:
  static constexpr float kDoorX = 0.28f;
  static constexpr float kStreetY = 3.9f;
};

}  // namespace simmer
