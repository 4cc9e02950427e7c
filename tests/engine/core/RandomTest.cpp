/*
 * Draws 200 integers from a fixed seed to show that the lower bound is included, the upper one is
 * not, and an empty range gives its bound.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/Random.h"

namespace simmer {
namespace {

TEST(Random, IntegerRangeReachesEveryValueButItsMaximum) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
  EXPECT_EQ(random.Range(5, 5), 5);
}

}  // namespace
}  // namespace simmer
