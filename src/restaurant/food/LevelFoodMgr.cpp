/*
 * Finds a level's band in the sheet and multiplies a base amount by the band's factor for the
 * stars.
 */
#include "restaurant/food/LevelFoodMgr.h"

#include <algorithm>

#include "config/GameTableExtension.h"
#include "config/rows/Config_LevelFood.h"

namespace simmer {
namespace {

constexpr int kLastBand = 120;
constexpr int kMostStars = 3;

const Config_LevelFood& BandOf(int level) {
  // The fallback for a level above every bound. The loop then takes the lowest bound that still
  // covers the level: with bounds 10 and 20, level 11 gets 20.
  const Config_LevelFood* band = &Tables().At<Config_LevelFood>(kLastBand);
  for (const Config_LevelFood& row : Tables().GetList<Config_LevelFood>()) {
    if (row.LevelZoom >= level && row.LevelZoom < band->LevelZoom) band = &row;
  }
  return *band;
}

int Yield(const Config_LevelFood& band, int base, int stars) {
  const std::array factors{band.Star0, band.Star1, band.Star2, band.Star3};
  // The fraction is cut off: 1.5 times 5 yields 7. `stars` must already be 0 to 3, as it is used
  // as an index.
  return static_cast<int>(factors[stars] * static_cast<float>(base));
}

}  // namespace

int LevelFoodMgr::GetFood(int level, int mFoods, int starts) const {
  return starts >= 0 && starts <= kMostStars ? Yield(BandOf(level), mFoods, starts) : 0;
}

int LevelFoodMgr::GetReward(int level, int starts) const {
  const Config_LevelFood& band = BandOf(std::min(level, kLastBand) + 1);
  return Yield(band, band.BaseFood, std::clamp(starts, 0, kMostStars));
}

}  // namespace simmer
