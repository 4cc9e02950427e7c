/*
 * Picks a key by taking the weights, in map order, off a single random roll until it drops below
 * zero.
 */
#include "foundation/util/Lottery.h"

#include "engine/App.h"

namespace simmer {

int Lottery::GetRewardID_Int(const OrderedMap<int, int>& weights) {
  int total = 0;
  for (const auto& [id, weight] : weights) total += weight;
  int roll = Chance().Range(0, total);
  for (const auto& [id, weight] : weights) {
    // With weights 2 and 3, a roll of 3 goes to 1 and then to -2, which picks the second key.
    roll -= weight;
    if (roll < 0) return id;
  }
  return 0;
}

}  // namespace simmer
