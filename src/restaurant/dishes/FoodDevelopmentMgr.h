#pragma once

#include <functional>

#include "engine/data/OrderedMap.h"
#include "foundation/Singlton.h"

namespace simmer {

/// Counts dishes' research down on the game clock.
class FoodDevelopmentMgr : public Singlton<FoodDevelopmentMgr> {
 public:
  using Countdown = std::function<void(int secondsLeft, bool finished)>;

  FoodDevelopmentMgr();

  /// Calls back at each tick of the clock until the research has finished. A dish keeps its first callback.
  void AddDevelopmentEvent(int id, Countdown callback);

 private:
  void Tick();

  OrderedMap<int, Countdown> countdowns_;
};

}  // namespace simmer
