#pragma once

#include "restaurant/boosts/ActivitySystem.h"
#include "restaurant/boosts/BoostTimer.h"

namespace simmer {

namespace NActiveSystem {
using simmer::ReminTime;
}

/// Runs the countdowns of the double-income boost.
class ActivityControl : public BoostTimer<ActiveType> {
 private:
  void Start() override;
};

}  // namespace simmer
