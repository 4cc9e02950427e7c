/*
 * Hands out places in list order; insert fails for a taken one, which is skipped.
 */
#include "people/kitchen/DishPointControl.h"

namespace simmer {

SIMMER_COMPONENT(DishPointControl);

Node* DishPointControl::UseSeat() {
  for (Node* point : AllHotpotItems) {
    if (used_.insert(point).second) return point;
  }
  return nullptr;
}

}  // namespace simmer
