#pragma once

#include "screens/fly/IconPool.h"

namespace simmer {

/// Drops tappable icons onto spots of the hall, and hides them during a level.
class DropIcons : public IconPool {
 protected:
  /// Lets an icon fall between two world points. A tap runs `onTap` and picks the icon up.
  Node& Drop(Vec2 from, Vec2 spot, Action onTap);
  /// Ends the icon's timers and frees its spot, even if it is still falling.
  void PickUp(Node& icon, Vec2 spot);

 private:
  virtual void FreeSpot(const Node& icon) = 0;
  void Start() override;
};

}  // namespace simmer
