#pragma once

#include "people/queues/K_BaseLineUp.h"

namespace simmer {

/// The lines that have been unlocked. They last for the run.
class K_LineUpMgr {
 public:
  /// Does nothing for a line that exists, or for the kind `None`.
  static void UnLockNewLineUp(LineUpType type, int index);
  /// Whether a line of the kind has room; `index` becomes the first such line's, or 0.
  static bool IsCanEnterLineUp(LineUpType type, int& index);
  /// Null when there is no such line.
  static ILineUp* GetLineUp(LineUpType type, int index);
};

}  // namespace simmer
