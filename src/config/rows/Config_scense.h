#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

/// The restaurant's fixed parameters, all in row 1. Times are seconds.
struct Config_scense {
  int ID = 0;
  float EatTime = 0;
  float CustomerSpeed = 0;
  float CustomerSauceTime = 0;
  float CustomerWaitMaxTime = 0;
  float CustomerEnterInterval = 0;
  float MaxOfflineTime = 0;
  int MaxStorageCoin = 0;  ///< What a new cash desk can hold.
  int MaxStorageRed = 0;
  int InitialCash = 0;
  int InitialPop = 0;
  float CustomerPayTime = 0;
  SIMMER_FIELDS(ID, EatTime, CustomerSpeed, CustomerSauceTime, CustomerWaitMaxTime, CustomerEnterInterval,
                MaxOfflineTime, MaxStorageCoin, MaxStorageRed, InitialCash, InitialPop, CustomerPayTime)

  static constexpr std::array kRequiredKeys{1};
};
SIMMER_SHEET(Config_scense, "GameConfig", ID);

}  // namespace simmer
