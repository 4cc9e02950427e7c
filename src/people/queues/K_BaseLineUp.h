#pragma once

#include "engine/scene/Node.h"
#include "engine/time/Observable.h"
#include "people/queues/LineUpType.h"

namespace simmer {

/// One queue. It only counts; each member keeps its own slot and moves up on the pulse.
class K_BaseLineUp : public Owner {
 public:
  K_BaseLineUp(LineUpType type, int index, int capacity)
      : Type(type), LineUpIndex(index), LineUpMaxCapacity(capacity) {}

  bool IsCanEnterLineUp() const { return NowLineUpNumber < LineUpMaxCapacity; }
  void EnterLine(Node& walker);
  /// The walker is counted out a moment later, when it has stepped aside.
  void RemoveLine(Node& walker);

  LineUpType Type;
  int LineUpIndex;
  int LineUpMaxCapacity;
  int NowLineUpNumber = 0;
  /// True for an instant after each departure.
  Observable<bool> LineUpUpdate;
};

using ILineUp = K_BaseLineUp;

}  // namespace simmer
