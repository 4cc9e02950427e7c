#pragma once

#include "engine/core/Fields.h"
#include "engine/data/Sheet.h"

namespace simmer {

/// A band of advertisement value and its reward. It is loaded and checked with the other sheets; no rule
/// reads it.
struct pebblor_ecpm {
  int ID = 0;
  int ecpmMin = 0;
  int ecpmMax = 0;
  float RewardNum = 0;
  SIMMER_FIELDS(ID, ecpmMin, ecpmMax, RewardNum)
};
SIMMER_SHEET(pebblor_ecpm, "PebblorConfig", ID);

}  // namespace simmer
