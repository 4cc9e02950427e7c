#pragma once

#include "engine/scene/CanvasGroup.h"

namespace simmer::Pebblor {

/// The level mode's root. Once started it takes over from the restaurant and enters the playing level.
class MainGame : public Component {
 public:
  static MainGame& Instance();

  /// Enters the playing level, or the restaurant when that level cannot be read.
  void EnterGame();
  /// Covers the screen and enters the playing level by way of "NullGame".
  void EnterNullScense();

  Ref<CanvasGroup> MaskCG;

  SIMMER_BIND(Component, MaskCG)

 private:
  void Awake() override;
  void Start() override;
  void CoverThen(Action action);
};

}  // namespace simmer::Pebblor
