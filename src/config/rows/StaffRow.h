#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

/// What the four staff sheets share: one row for each level.
struct StaffRow {
  int RoleID = 0;
  int Lv = 0;
  std::string name;
  std::string ImageID;
  std::string Dir;
  double needCoin = 0;  ///< The price of reaching this level.
  double needPopular = 0;

  static constexpr std::array kRequiredKeys{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
};

struct Config_Chef : StaffRow {
  float Speed = 0;  ///< Seconds to cook a dish.
  int Numbers = 0;
  SIMMER_FIELDS(RoleID, Lv, name, ImageID, Dir, needCoin, needPopular, Speed, Numbers)
};
SIMMER_SHEET(Config_Chef, "GameConfig", Lv);

struct Config_Waiter : StaffRow {
  float Speed = 0;
  int Numbers = 0;
  SIMMER_FIELDS(RoleID, Lv, name, ImageID, Dir, needCoin, needPopular, Speed, Numbers)
};
SIMMER_SHEET(Config_Waiter, "GameConfig", Lv);

struct Config_Usher : StaffRow {
  float Imagelv = 0;  ///< Seconds between two customers.
  SIMMER_FIELDS(RoleID, Lv, name, ImageID, Dir, needCoin, needPopular, Imagelv)
};
SIMMER_SHEET(Config_Usher, "GameConfig", Lv);

struct Config_Cashier : StaffRow {
  int OffLineTime = 0;  ///< Added to the cash desk's capacity.
  SIMMER_FIELDS(RoleID, Lv, name, ImageID, Dir, needCoin, needPopular, OffLineTime)
};
SIMMER_SHEET(Config_Cashier, "GameConfig", Lv);

}  // namespace simmer
