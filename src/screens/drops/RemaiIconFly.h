#pragma once

#include "foundation/MonoSingleton.h"
#include "screens/drops/DropIcons.h"

namespace simmer {

/// The review stars that customers leave behind.
class RemaiIconFly : public DropIcons {
 public:
  static RemaiIconFly& Instance() { return *InstanceOf<RemaiIconFly>(); }

  /// Drops a star from `spawPos` on the spot at `pos`. Tapped, it flies to `endpos` and then runs the
  /// callback. Left alone it vanishes after two minutes, unless it is the player's very first.
  void ShowOneStart(Vec2 spawPos, Vec2 pos, Vec2 endpos, Action clickCallback);

 private:
  void Awake() override { InstanceOf<RemaiIconFly>() = this; }
  void FreeSpot(const Node& icon) override;
  Routine SendReview(Vec2 from, Vec2 to, Action onArrival);
};

}  // namespace simmer
