#pragma once

#include "foundation/MonoSingleton.h"

namespace simmer {

/// The effects that a level has taken from the effect pool. They are drawn on this node's render layer, and
/// all go back when the board is rebuilt or the scene ends.
class LevelEffects : public MonoSingleton<LevelEffects> {
 public:
  /// The effect at a point of the world, at its natural size.
  Node& Take(std::string_view name, Vec2 position);
  /// Shows an effect for a while.
  void Play(std::string_view name, Vec2 position, float seconds);
  void Recycle(Node& effect);
  void RecycleAfter(Node& effect, float seconds);
  void RecycleAll();

 private:
  void OnDestroy() override;

  std::vector<Ref<Node>> taken_;
};

}  // namespace simmer
