#pragma once

#include "engine/core/Math.h"

namespace simmer {

/// What a customer who has eaten may leave on the floor for the player to tap.
struct CustomerDrops {
  /// A review star, which fills the hot sale's meter.
  static void DropStar(Vec2 customer);
  /// A bubble, which opens a red envelope.
  static void DropBubble(Vec2 customer);
};

}  // namespace simmer
