#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

/// A type of envelope in the level mode.
struct HbConfig {
  int ID = 0;
  std::string HbType;  ///< The name of an HBType; any other row is skipped.
  std::string HbName;
  int IsShowVideoIcon = 0;
  std::string RwAd;
  std::string IntAd;
  // Pairs of analytics keys: one counted by player, one every time.
  std::vector<std::string> Enter_Point, Exit_Point, GetAaward_Point;
  SIMMER_FIELDS(ID, HbType, HbName, IsShowVideoIcon, RwAd, IntAd, Enter_Point, Exit_Point, GetAaward_Point)
};
SIMMER_SHEET(HbConfig, "HbConfig", ID);

}  // namespace simmer
