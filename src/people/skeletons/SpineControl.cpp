/*
 * Pools customers' skeleton holders in a queue, where Recycle appends and GetNoUsing takes from
 * the front.
 */
#include "people/skeletons/SpineControl.h"

namespace simmer {

GameSpineObj SpineControl::GetNoUsing() {
  // Holders whose node is gone are dropped before one is chosen.
  std::erase_if(free_, [](const GameSpineObj& holder) { return !holder.mObj; });
  if (free_.empty()) return GameSpineObj::Create("GameSpineObj");
  GameSpineObj oldest = free_.front();
  free_.pop_front();
  return oldest;
}

void SpineControl::Recycle(const GameSpineObj& mObj) {
  const auto isSame = [&](const GameSpineObj& holder) { return holder.mObj == mObj.mObj; };
  // A holder queued twice would be handed to two customers.
  if (std::ranges::none_of(free_, isSame)) free_.push_back(mObj);
}

}  // namespace simmer
