/*
 * Passes a burst on to RewardFly in variant 1 and drops the call in others.
 */
#include "screens/fly/RenqiFly.h"

namespace simmer {

SIMMER_COMPONENT(RenqiFly);

void RenqiFly::Play(int m, Vec2 startPoint, Vec2 endPoint, Action Oncomplete) {
  if (Build().variant == 1) RewardFly::Play(m, startPoint, endPoint, std::move(Oncomplete));
}

}  // namespace simmer
