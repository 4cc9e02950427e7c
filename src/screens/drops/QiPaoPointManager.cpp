/*
 * Puts a cap on the spot search by counting the full spots first.
 */
#include "screens/drops/QiPaoPointManager.h"

namespace simmer {

SIMMER_COMPONENT(QiPaoPointManager);

namespace {

constexpr int kMostBubbles = 3;

}  // namespace

bool QiPaoPointManager::IsCanShowQiPao() const { return QipaoNum() < kMostBubbles; }

// With two spots full the search runs; with three the origin comes back, even if a free spot is in
// reach.
Vec2 QiPaoPointManager::FallDownPoint(Vec2 transPos, float maxDis) {
  return IsCanShowQiPao() ? DropSpots::FallDownPoint(transPos, maxDis) : Vec2{};
}

}  // namespace simmer
