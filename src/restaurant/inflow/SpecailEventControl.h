#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace simmer {

/// Sends the gift visitor now and then.
class SpecailEventControl : public Component {
 public:
  static constexpr int GetMoneyTodays = 5;

  /// The schedule, which never ends.
  Routine IE_Start();
};

}  // namespace simmer
