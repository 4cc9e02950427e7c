#pragma once

#include <array>

#include "engine/data/Sheet.h"

namespace simmer {

/// A player level.
struct pebblor_lvInfo {
  int ID = 0;
  int MinExp = 0;
  int MaxExp = 0;      ///< Where the next level begins.
  int ExpOneLevl = 0;  ///< Experience for a won level.
  int ExpOneVideo = 0;
  SIMMER_FIELDS(ID, MinExp, MaxExp, ExpOneLevl, ExpOneVideo)

  static constexpr std::array kRequiredKeys{1};
};
SIMMER_SHEET(pebblor_lvInfo, "PebblorConfig", ID);

}  // namespace simmer
