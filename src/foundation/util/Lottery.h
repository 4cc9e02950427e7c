#pragma once

#include "engine/data/OrderedMap.h"

namespace simmer {

struct Lottery {
  /// Draws one of the keys, each as likely as its weight says; 0 when there is nothing to draw.
  static int GetRewardID_Int(const OrderedMap<int, int>& weights);
};

}  // namespace simmer
