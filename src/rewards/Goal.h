#pragma once

#include <algorithm>

namespace simmer {

/// A goal of zero is a mistake in its sheet, and is never reached: nothing is given for nothing.
inline bool ReachesGoal(double count, int goal) { return goal > 0 && count >= goal; }

/// How full the goal's bar is, from 0 to 1.
inline float ShareOfGoal(double count, double goal) {
  return goal > 0 ? static_cast<float>(std::clamp(count / goal, 0.0, 1.0)) : 0;
}

}  // namespace simmer
