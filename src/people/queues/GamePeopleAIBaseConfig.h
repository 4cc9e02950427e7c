#pragma once

#include "people/queues/LineUpType.h"

namespace simmer {

struct GamePeopleAIBaseConfig {
  /// The kind of queue at a customer's way point; `None` when the sheet has no row for it.
  static LineUpType GetLineUpType(int wayPointIndex);
};

}  // namespace simmer
