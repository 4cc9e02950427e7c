/*
 * Gives a joiner the current count as its slot, then adds one; a departure lowers the count only
 * after the delay, and pulses the members.
 */
#include "people/queues/K_BaseLineUp.h"

#include "people/queues/ObjLineUpInfo.h"

namespace simmer {
namespace {

constexpr float kStepAsideSeconds = 0.6f;

}  // namespace

void K_BaseLineUp::EnterLine(Node& walker) {
  walker.GetOrAdd<ObjLineUpInfo>().ActiveLineUp(Type, NowLineUpNumber++, *this);
}

void K_BaseLineUp::RemoveLine(Node& walker) {
  After(kStepAsideSeconds, [this, tag = Ref(walker.TryGet<ObjLineUpInfo>())] {
    // Lowered before the pulse, so listeners see the new count.
    NowLineUpNumber = std::max(0, NowLineUpNumber - 1);
    LineUpUpdate.Set(true);
    LineUpUpdate.Set(false);
    if (tag) tag->CancelLineUp();
  });
}

}  // namespace simmer
