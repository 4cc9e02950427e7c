#pragma once

#include "people/queues/K_BaseLineUp.h"
#include "people/queues/WayPointInfo.h"
#include "people/walking/CharacterControl.h"

namespace simmer {

/// A walker's place in a queue: it joins, walks to its slot, and moves up as others leave.
class LineUpPlace : public Owner {
 public:
  /// Told whether the walker is in the line, and whether others are ahead, each time it comes to stand.
  using Report = std::function<void(bool isEnterLineUp, bool isLineUping)>;

  void Join(CharacterControl& walker, LineUpType type, Report report);
  void Leave();

 private:
  Node* SlotPoint() const;
  void WalkToSlot();
  void StepUp();

  Ref<CharacterControl> walker_;
  Ref<ILineUp> line_;
  Report report_;
  Job pulse_;
  int slot_ = 0;
};

}  // namespace simmer
