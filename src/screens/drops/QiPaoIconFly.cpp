/*
 * Counts each bubble in the analytics and drops it with the caller's tap action; picking it up
 * frees its spot in QiPaoPointManager.
 */
#include "screens/drops/QiPaoIconFly.h"

#include "bridge/analytics/UmengDisMgr.h"
#include "screens/drops/QiPaoPointManager.h"

namespace simmer {

SIMMER_COMPONENT(QiPaoIconFly);

void QiPaoIconFly::ShowOneStart(Vec2 spawPos, Vec2 pos, Vec2 /*endpos*/, Action clickCallback) {
  UmengDisMgr::Instance().CountOnNumber("lhb_show");
  Drop(spawPos, pos, std::move(clickCallback));
}

void QiPaoIconFly::FreeSpot(const Node& icon) { QiPaoPointManager::Instance().RemoveStar(icon); }

}  // namespace simmer
