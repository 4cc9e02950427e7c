#pragma once

#include <string_view>

#include "engine/core/Log.h"

namespace simmer {

/// The game's own diagnostics, which are dropped unless the gate is opened here.
struct IDebug {
  static constexpr bool IsOpenLog = false;

  static void Log(std::string_view message) {
    if (IsOpenLog) WriteLog(message);
  }
  static void LogWarning(std::string_view message) {
    if (IsOpenLog) simmer::Log("warning: {}", message);
  }
  static void LogError(std::string_view message) {
    if (IsOpenLog) simmer::Log("error: {}", message);
  }
  /// Logs in a build with development controls, whatever the gate.
  static void Print(std::string_view message);
};

/// Marks for a profiler; this build has none.
struct ProfilerSample {
  static constexpr bool EnableProfilerSample = true;
  static constexpr bool EnableFormatStringOutput = true;

  static void BeginSample(std::string_view, const auto&...) {}
  static void EndSample() {}
};

}  // namespace simmer
