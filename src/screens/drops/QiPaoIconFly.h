#pragma once

#include "foundation/MonoSingleton.h"
#include "screens/drops/DropIcons.h"

namespace simmer {

/// The envelope bubbles that customers leave behind.
class QiPaoIconFly : public DropIcons {
 public:
  static QiPaoIconFly& Instance() { return *InstanceOf<QiPaoIconFly>(); }

  /// Drops a bubble from `spawPos` on the spot at `pos`, where it waits until it is tapped.
  void ShowOneStart(Vec2 spawPos, Vec2 pos, Vec2 endpos, Action clickCallback);

 private:
  void Awake() override { InstanceOf<QiPaoIconFly>() = this; }
  void FreeSpot(const Node& icon) override;
};

}  // namespace simmer
