#include "people/queues/LineUpPlace.h"

#include "foundation/IDebug.h"
#include "people/queues/K_LineUpMgr.h"
#include "people/queues/RegisterMgr.h"

namespace simmer {

void LineUpPlace::Join(CharacterControl& walker, LineUpType type, Report report) {
  int lineIndex = 0;
  if (!K_LineUpMgr::IsCanEnterLineUp(type, lineIndex)) {
    report(false, false);
    return IDebug::Log("没进去队列");
  }
  walker_ = walker;
  report_ = std::move(report);
  line_ = K_LineUpMgr::GetLineUp(type, lineIndex);
  line_->EnterLine(walker.GetNode());
  slot_ = line_->NowLineUpNumber - 1;
  pulse_ = line_->LineUpUpdate.OnChange(*this, [this](bool someoneLeft) {
    if (someoneLeft) StepUp();
  });
  WalkToSlot();
}

void LineUpPlace::Leave() {
  pulse_.Stop();
  if (ILineUp* line = std::exchange(line_, nullptr)) line->RemoveLine(walker_->GetNode());
}

Node* LineUpPlace::SlotPoint() const {
  const WayPointInfo* places = RegisterMgr::GetRegister(line_->Type);
  return places ? places->GetLineUpPoints(line_->LineUpIndex, slot_) : nullptr;
}

void LineUpPlace::WalkToSlot() {
  Node* point = SlotPoint();
  walker_->GoToPoint(point, [this, point] {
    // The line moved up during the walk: stopping here would leave a gap ahead and share the spot behind.
    if (line_ && SlotPoint() != point) return WalkToSlot();
    report_(true, slot_ > 0);
  });
}

// Someone who is still walking keeps going, and walks on to the new slot on arriving.
void LineUpPlace::StepUp() {
  if (slot_ == 0) return;
  --slot_;
  if (!walker_->HasTarget()) WalkToSlot();
}

}  // namespace simmer
