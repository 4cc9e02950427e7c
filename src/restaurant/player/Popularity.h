#pragma once

#include "config/rows/Config_PopLevel.h"

namespace simmer {

/// The popularity grades, and what levels ask for. Only variant 1 has popularity.
struct Popularity {
  static int NeededForLevel(int level);
  /// The lowest grade above `popularity`; null at the top.
  static const Config_PopLevel* NextGrade(double popularity);
  /// The name of the grade that `popularity` is in, which is also reported to analytics.
  static std::string Title(int popularity);
  /// Offers the coins for a grade that has just been reached.
  static void CelebrateGrade(const Config_PopLevel& grade);
};

}  // namespace simmer
