/*
 * Sends walkers to the points by their place in the list, again after each removal.
 */
#include "people/queues/LineUpControl.h"

namespace simmer {

SIMMER_COMPONENT(LineUpControl);

void LineUpControl::AddLineUp(CharacterControl& chara) {
  // Counted before the push: with three points and three walkers it is 3, so a fourth is stored
  // but not sent.
  const int firstFree = mCurrentLineUpNum();
  mLineUpCharaters.push_back(chara);
  SendFrom(firstFree);
}

CharacterControl* LineUpControl::RemoveLineUp(CharacterControl* chara) {
  if (mLineUpCharaters.empty()) return nullptr;
  if (!chara) chara = mLineUpCharaters.front();
  if (std::erase(mLineUpCharaters, chara) == 0) return nullptr;
  SendFrom(0);
  return chara;
}

void LineUpControl::SendFrom(int first) const {
  for (int i = first; i < mCurrentLineUpNum(); ++i) mLineUpCharaters[i]->GoToPoint(*mLineUpPoints[i]);
}

}  // namespace simmer
