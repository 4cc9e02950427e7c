#pragma once

#include "foundation/Singlton.h"

namespace simmer {

/// The food that a played level yields.
class LevelFoodMgr : public Singlton<LevelFoodMgr> {
 public:
  void Init() {}
  /// `mFoods` times the factor for the stars in the level's band; 0 for a count that is not 0 to 3.
  int GetFood(int level, int mFoods, int starts) const;
  /// What a won level pays: its band's own base amount, with a band's last level counted to the next band.
  int GetReward(int level, int starts) const;
};

}  // namespace simmer
