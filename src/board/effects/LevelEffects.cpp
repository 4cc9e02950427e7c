/*
 * Lends out pooled effects and lists those that are out, so that a second Recycle of the same loan
 * does nothing and RecycleAll can call in the rest.
 */
#include "board/effects/LevelEffects.h"

#include "engine/scene/CanvasGroup.h"
#include "ui/effects/GameEffectMgr.h"

namespace simmer {

SIMMER_COMPONENT(LevelEffects);

Node& LevelEffects::Take(std::string_view name, Vec2 position) {
  Node& effect = GameEffectMgr::Instance().GetEffect(name, false);
  effect.layer = GetNode().layer;
  effect.SetPosition(position);
  // An earlier user may have left another scale or alpha on the pooled node.
  effect.SetScale(1);
  effect.Group().alpha = 1;
  taken_.push_back(effect);
  return effect;
}

void LevelEffects::Play(std::string_view name, Vec2 position, float seconds) {
  RecycleAfter(Take(name, position), seconds);
}

void LevelEffects::Recycle(Node& effect) {
  if (std::erase(taken_, &effect) == 0) return;
  // Ends a pending RecycleAfter, which would otherwise cut short the node's next use.
  effect.StopJobs();
  GameEffectMgr::Instance().Recycle(effect);
}

void LevelEffects::RecycleAfter(Node& effect, float seconds) {
  effect.After(seconds, [this, &effect] { Recycle(effect); });
}

void LevelEffects::RecycleAll() {
  // Recycle erases from the list, so the loop walks a copy.
  for (Node* effect : std::vector(taken_)) {
    if (effect) Recycle(*effect);
  }
}

void LevelEffects::OnDestroy() {
  if (!App::Current().IsClosing()) RecycleAll();
}

}  // namespace simmer
