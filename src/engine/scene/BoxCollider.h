#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// A box, in its node's own space, that point tests find.
class BoxCollider : public Component {
 public:
  /// Every live collider, or those on nodes with that tag.
  static std::vector<BoxCollider*> All(std::string_view tag = {});
  /// The collider at a world point; of several, the one nearest to the viewer. Null when there is none.
  static BoxCollider* At(Vec2 world, std::string_view tag = {});

  Rect WorldBounds() const { return GetNode().ToWorld().Bounds(Rect::Around(at, size)); }

  Vec2 size{1, 1};
  Vec2 at;

  SIMMER_BIND(Component, size, at)

 private:
  void Awake() override;
};

}  // namespace simmer
