/*
 * Registers each way point for its queue in Awake, then gathers its lines and lists its node in
 * Start, so GetLineUpPoints finds no line before Start.
 */
#include "people/queues/WayPointInfo.h"

#include "foundation/IDebug.h"
#include "people/queues/RegisterMgr.h"
#include "people/queues/WayPointInfoMgr.h"

namespace simmer {

SIMMER_COMPONENT(RegisterLineUpInfo);
SIMMER_COMPONENT(WayPointInfo);

bool ParseValue(std::string_view text, WayPointType& value) {
  return ParseChoice(text, value, {"BasePoint", "LineUpPoint"});
}

Node* WayPointInfo::GetLineUpPoints(int lineIndex, int slot) const {
  const auto line = lines_.find(lineIndex);
  if (line == lines_.end()) return nullptr;
  // Slots past the end get the last place: with 5 children, slot 7 gives child 4.
  return &line->second->Child(std::min(slot, line->second->ChildCount() - 1));
}

void WayPointInfo::Awake() {
  RegisterMgr::AddRegister(RegisterType, *this);
  if (MWayPointType == WayPointType::LineUpPoint && RegisterType == LineUpType::None)
    IDebug::Log("排队点~~~~~~");
}

void WayPointInfo::Start() {
  if (MWayPointType == WayPointType::LineUpPoint && RegisterType != LineUpType::None) {
    // When two lines share a LineUpIndex, emplace keeps the first one found.
    for (const auto* line : GetNode().GetAll<RegisterLineUpInfo>())
      lines_.emplace(line->LineUpIndex, line->GetNode());
  }
  WayPointInfoMgr::Instance().AddWaypointInfo(BelongToType, GetNode());
}

}  // namespace simmer
