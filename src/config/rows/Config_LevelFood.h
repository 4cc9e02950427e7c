#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

/// The food that a won level earns, for a band of levels.
struct Config_LevelFood {
  int LevelZoom = 0;  ///< The band's last level. Band 120 also serves every higher one.
  int BaseFood = 0;
  float Star0 = 0;  ///< The factor for a result with no stars.
  float Star1 = 0;
  float Star2 = 0;
  float Star3 = 0;
  SIMMER_FIELDS(LevelZoom, BaseFood, Star0, Star1, Star2, Star3)

  static constexpr std::array kRequiredKeys{120};
};
SIMMER_SHEET(Config_LevelFood, "GameConfig", LevelZoom);

}  // namespace simmer
