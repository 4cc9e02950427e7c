#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// The "+N" that rises from a cleared cell and fades.
class ScoreText : public Component {
 public:
  /// At a point of the world.
  void Show(int score, Vec2 position);

  Ref<Text> text;

  SIMMER_BIND(Component, text)

 private:
  void OnDisable() override { GetNode().StopTweens(); }
  void StartAnimation();
};

}  // namespace simmer
