#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

/// A day of the level mode's sign-in. Signing pays nothing, so only `Days` is read.
struct pebblor_signin {
  int Days = 0;
  int Type = 0;
  float RewardNum = 0;
  SIMMER_FIELDS(Days, Type, RewardNum)
};
SIMMER_SHEET(pebblor_signin, "PebblorConfig", Days);

}  // namespace simmer
