/*
 * Checks and charges the food stock by the serving cost in the dish's sheet row.
 */
#include "restaurant/food/EnergyMgr.h"

#include "config/GameTableExtension.h"
#include "config/rows/Config_Dishes.h"
#include "restaurant/GameDate.h"

namespace simmer {

bool EnergyMgr::IsFullFood(int foodID) const {
  return GameDate::Instance().GetFood() >= Tables().At<Config_Dishes>(foodID).NeedFood;
}

void EnergyMgr::ExpendFood(int foodID) const {
  // Makes no check of its own, so IsFullFood has to be asked first.
  GameDate::Instance().AddFood(-Tables().At<Config_Dishes>(foodID).NeedFood);
}

}  // namespace simmer
