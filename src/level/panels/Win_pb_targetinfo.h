#pragma once

#include "level/panels/GoalItems.h"

namespace simmer {

/// The win panel's row of what was collected.
class Win_pb_targetinfo : public GoalItems {
 public:
  void SetTypeinfosOnLevel(int level);
};

}  // namespace simmer
