#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// The empty scene between two levels, or between a level and the restaurant.
class NullGame : public Component {
 public:
  /// The next pass through this scene enters no level.
  static void SkipNextEntry();

 private:
  void Start() override;
};

}  // namespace simmer
