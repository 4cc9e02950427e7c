/*
 * Finds the first sheet row whose Index equals the way point and converts its queue name, which
 * throws if the name is unknown.
 */
#include "people/queues/GamePeopleAIBaseConfig.h"

#include "config/GameTableExtension.h"
#include "config/rows/PeopleAIWayPoint.h"

namespace simmer {

LineUpType GamePeopleAIBaseConfig::GetLineUpType(int wayPointIndex) {
  const auto& rows = GameTableExtension::EffDataMgr().GetList<PeopleAIWayPoint>();
  const auto row = std::ranges::find(rows, wayPointIndex, &PeopleAIWayPoint::Index);
  return row == rows.end() ? LineUpType::None : LineUpTypeNamed(row->LineUpType);
}

}  // namespace simmer
