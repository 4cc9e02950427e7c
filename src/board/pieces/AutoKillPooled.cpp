/*
 * Starts the countdown at each enabling; disabling cancels it, so an early return leaves no timer
 * behind.
 */
#include "board/pieces/AutoKillPooled.h"

#include "board/pieces/PooledObject.h"

namespace simmer {

SIMMER_COMPONENT(AutoKillPooled);

void AutoKillPooled::OnEnable() {
  After(time, [this] { PooledObject::Return(GetNode()); });
}

}  // namespace simmer
