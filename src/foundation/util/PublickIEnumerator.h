#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Runs routines for code that has no owner of its own. They end with the scene.
class PublickIEnumerator : public Component {
 public:
  static PublickIEnumerator& Instace();

  Job IENumerator_Starat(Routine routine) { return StartRoutine(std::move(routine)); }
  /// Starts one of the runner's own routines by name. It has none, so this only logs.
  void IENumerator_Start(std::string_view methodName, std::string_view ma);
};

}  // namespace simmer
