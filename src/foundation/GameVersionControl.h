#pragma once

#include "engine/App.h"

namespace simmer {

struct GameVersionControl {
  /// The build variant: 1, 2 or 3.
  static int VersionIndex() { return Build().variant; }
};

}  // namespace simmer
