#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

/// One level of one fixture or decoration.
struct Config_decoration {
  std::string ID;
  int TypeID = 0;  ///< The fixture category, 1 to 9.
  std::string TypeName;
  int Index = 0;  ///< The fixture's place within its category.
  int Lv = 0;
  int AreaType = 0;
  std::string Name;
  std::string Dir;
  std::string ImageName;
  double NeedCoin = 0;
  int NeedTime = 0;
  double NeedPopular = 0;
  float RecycleRotio = 0;
  double EarnMax = 0;     ///< Added to the cash desk's capacity.
  double RewardCoin = 0;  ///< The tip that every paying customer adds.
  int RewardPop = 0;
  int FoodMax = 0;  ///< Added to the food stock's capacity.
  SIMMER_FIELDS(ID, TypeID, TypeName, Index, Lv, AreaType, Name, Dir, ImageName, NeedCoin, NeedTime,
                NeedPopular, RecycleRotio, EarnMax, RewardCoin, RewardPop, FoodMax)
};
SIMMER_SHEET(Config_decoration, "GameConfig", ID);

}  // namespace simmer
