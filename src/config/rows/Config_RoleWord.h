#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

/// A line for a speech bubble.
struct Config_RoleWord {
  int ID = 0;
  int RoleID = 0;     ///< 1 cook, 2 waiter, 3 cashier, 4 usher, 5 customer, 6 any worker.
  int Talkstate = 0;  ///< What a waiter or customer is doing.
  std::string Dir;
  SIMMER_FIELDS(ID, RoleID, Talkstate, Dir)
};
SIMMER_SHEET(Config_RoleWord, "GameConfig", ID);

}  // namespace simmer
