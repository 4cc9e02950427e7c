#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

/// A customer queue that may be open from the start.
struct LineUpTypeDefault {
  int ID = 0;
  std::string LineUpType;  ///< The name of a queue type: WaitLine, DropAreaLine or CheckOutLine.
  bool IsUnLock = false;
  int UnLockIndex = 0;  ///< The queue's number within its type.
  SIMMER_FIELDS(ID, LineUpType, IsUnLock, UnLockIndex)
};
SIMMER_SHEET(LineUpTypeDefault, "Config", ID);

}  // namespace simmer
