#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

/// A dish.
struct Config_Dishes {
  int ID = 0;
  std::string name;
  std::string dir;  ///< The description.
  std::string imageName;
  double Price = 0;
  double Reward_Popular = 0;
  int NeedChefLv = 0;
  double NeedPopular = 0;
  double NeedCoin = 0;
  int NeedTime = 0;  ///< Minutes of research.
  int NeedFood = 0;  ///< The food stock that one serving takes.
  SIMMER_FIELDS(ID, name, dir, imageName, Price, Reward_Popular, NeedChefLv, NeedPopular, NeedCoin, NeedTime,
                NeedFood)

  static constexpr std::array kRequiredKeys{1, 2, 3, 4};
};
SIMMER_SHEET(Config_Dishes, "GameConfig", ID);

}  // namespace simmer
