/*
 * Places a text at a world point, then lets it rise and fade by two tweens, which OnDisable stops
 * when the node is switched off.
 */
#include "level/hud/ScoreText.h"

namespace simmer {

SIMMER_COMPONENT(ScoreText);

namespace {

constexpr Vec2 kRise{0, 150};
constexpr float kRiseSeconds = 1;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void ScoreText::Show(int score, Vec2 position) {
  text->SetText("+{}", score);
  GetNode().SetPosition(position);
  StartAnimation();
}

void ScoreText::StartAnimation() {
  Node& node = GetNode();
  // A pooled node may still be transparent from its last fade.
  node.Group().alpha = 1;
  // The rise starts from the place that Show has just set, so the position must be set first.
  tween::MoveAnchored(node, node.AnchoredPosition() + kRise, kRiseSeconds);
  tween::Fade(node, 0, kFadeSeconds).Eased(Ease::InQuart);
}

}  // namespace simmer
