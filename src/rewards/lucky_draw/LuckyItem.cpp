/*
 * Blinks a cell in seven steps of `inv` seconds, off on odd steps and on on even ones, so a lit
 * cell ends dark, after 1.4 seconds by default, and then the action runs.
 */
#include "rewards/lucky_draw/LuckyItem.h"

#include "foundation/util/ActiveExtension.h"

namespace simmer {

SIMMER_COMPONENT(LuckyItem);

Routine LuckyItem::Blink(Action onend) {
  constexpr int kSteps = 7;
  for (int step = 1; step <= kSteps; ++step) {
    co_await Seconds(inv);
    SetHL(step % 2 == 0);
  }
  RunAction(onend);
}

}  // namespace simmer
