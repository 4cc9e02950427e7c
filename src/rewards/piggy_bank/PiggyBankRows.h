#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

/// An envelope's bonus from a deposit upwards. Each list has one entry for each advertisement-value level.
struct PiggyBankSection {
  int type = 0;
  std::vector<int> pigIcon;
  std::vector<int> min;
  std::vector<int> max;
  SIMMER_FIELDS(type, pigIcon, min, max)
};
SIMMER_SHEET(PiggyBankSection, "PiggyBankConfig", type);

/// The withdraw key of an amount in yuan.
struct PiggBankKeys {
  int id = 0;
  std::string money;
  std::string key;
  SIMMER_FIELDS(id, money, key)
};
SIMMER_SHEET(PiggBankKeys, "PiggyBankConfig", id);

}  // namespace simmer
