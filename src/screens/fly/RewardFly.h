#pragma once

#include "screens/fly/IconPool.h"

namespace simmer {

/// Shows a reward travelling to its counter as a burst of icons. It changes no balance.
class RewardFly : public IconPool {
 public:
  /// Flies `m` icons between two world points. `Oncomplete` runs once the last has left, or at once during a
  /// level, when nothing flies.
  virtual void Play(int m, Vec2 startPoint, Vec2 endPoint, Action Oncomplete = {});

 protected:
  /// Half the width of the square that the icons scatter in, in world units.
  float mRandomArea = 0.4f;
  bool comesToFront_ = true;

 private:
  Routine Launch(int count, Vec2 start, Vec2 end, Action onComplete);
  Routine Fly(Vec2 start, Vec2 end, bool flashes);
};

}  // namespace simmer
