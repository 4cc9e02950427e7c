#pragma once

#include "people/walking/CharacterControl.h"

namespace simmer {

/// A simple queue over a list of points. Walkers beyond the last point wait where they are.
class LineUpControl : public Component {
 public:
  void AddLineUp(CharacterControl& chara);
  /// Takes out the given walker, or the first, and closes the gap. Null when there is nobody to take.
  CharacterControl* RemoveLineUp(CharacterControl* chara = nullptr);

  int mMaxLineUpNum() const { return static_cast<int>(mLineUpPoints.size()); }
  /// How many points are taken.
  int mCurrentLineUpNum() const { return std::min<int>(mLineUpCharaters.size(), mMaxLineUpNum()); }

  std::vector<Ref<Node>> mLineUpPoints;
  std::vector<Ref<CharacterControl>> mLineUpCharaters;

  SIMMER_BIND(Component, mLineUpPoints)

 private:
  void SendFrom(int first) const;
};

}  // namespace simmer
