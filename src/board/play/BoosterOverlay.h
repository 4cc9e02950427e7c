#pragma once

#include "engine/scene/CanvasGroup.h"
#include "engine/time/Tween.h"

namespace simmer {

/// Dims all but the board while a prop or a bought booster waits for its cell.
class BoosterOverlay : public Component {
 public:
  void FadeIn();
  void FadeOut();

  Ref<CanvasGroup> ingameBoosterPanel;
  Ref<CanvasGroup> ingameBoosterText;

  SIMMER_BIND(Component, ingameBoosterPanel, ingameBoosterText)

 private:
  void Awake() override;
  void Fade(float from, float to, float seconds);
  void SetOpacity(float opacity);
};

}  // namespace simmer
