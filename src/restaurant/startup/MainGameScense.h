#pragma once

#include "board/kit/BaseScene.h"

namespace simmer {

/// Lets the board kit's popups open over the restaurant.
class MainGameScense : public BaseScene {
 public:
  /// Null before the restaurant has been loaded.
  static MainGameScense* instance();

 private:
  void Awake() override;
};

/// Marks the restaurant's root; it has no behaviour.
class MGameScense : public Component {};

}  // namespace simmer
