/*
 * Fades a panel and its text together, and switches the panel's raycast blocking when a fade
 * completes.
 */
#include "board/play/BoosterOverlay.h"

namespace simmer {
namespace {

constexpr float kFadeInSeconds = 0.4f;
constexpr float kFadeOutSeconds = 0.2f;

}  // namespace

SIMMER_COMPONENT(BoosterOverlay);

void BoosterOverlay::Awake() {
  SetOpacity(0);
  ingameBoosterPanel->blocksRaycasts = false;
}

void BoosterOverlay::FadeIn() { Fade(0, 1, kFadeInSeconds); }

// Starts from the current opacity, so that cutting a fade-in short does not make the panel jump to
// full strength.
void BoosterOverlay::FadeOut() { Fade(ingameBoosterPanel->alpha, 0, kFadeOutSeconds); }

void BoosterOverlay::Fade(float from, float to, float seconds) {
  StopTweens();
  tween::Value(*this, from, to, seconds, [this](float opacity) {
    SetOpacity(opacity);
  }).OnComplete([this, to] { ingameBoosterPanel->blocksRaycasts = to > 0; });
}

void BoosterOverlay::SetOpacity(float opacity) {
  ingameBoosterPanel->alpha = ingameBoosterText->alpha = opacity;
}

}  // namespace simmer
