#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// The empty scene between two levels, or between a level and the restaurant.
class NullGame : public Component {
 public:
  enum class WayOut { ToRestaurant, IntoPlayingLevel };

  /// Books the next pass through this scene. A level is left by one way only, so this is false once the level
  /// being played has taken a way out.
  static bool TakeWayOut(WayOut way);

 private:
  void Start() override;
};

}  // namespace simmer
