#pragma once

#include "engine/time/Job.h"

namespace simmer {

/// The list of managers that are created, in order, before anything else in the restaurant.
struct MGameInitMgr {
  /// Builds the list, once.
  static void Init();
  static bool IsInited();
  static void AddInfo(Action action);
  /// The list keeps its actions.
  static void RunAll();

  // For a caller that takes the actions off the list one by one. An empty list is an engine error.
  static void Run();
  static void StartInit(const std::function<void(int done, int all)>& initSchduleInfo);
};

}  // namespace simmer
