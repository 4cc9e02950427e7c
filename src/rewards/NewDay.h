#pragma once

#include "engine/data/DateTime.h"

namespace simmer {

/// Field by field, so that most ways of turning the clock back start a new day too.
inline bool IsNewDay(DateTime last, DateTime now) {
  return last.Year() < now.Year() || last.Month() < now.Month() || last.Day() < now.Day();
}

}  // namespace simmer
