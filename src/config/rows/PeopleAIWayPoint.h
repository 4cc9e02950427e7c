#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

/// The queue type that a way point belongs to.
struct PeopleAIWayPoint {
  int ID = 0;
  int Index = 0;  ///< The way point's number.
  std::string LineUpType;
  SIMMER_FIELDS(ID, Index, LineUpType)
};
SIMMER_SHEET(PeopleAIWayPoint, "Config", ID);

}  // namespace simmer
