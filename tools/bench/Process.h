#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace simmer {

/// Another program, whose output is read line by line. Its end is awaited on destruction.
class Process {
 public:
  /// The program, which is searched for as a shell would, and its arguments.
  explicit Process(std::vector<std::string> words);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  /// Throws EngineError when the program has no more to say.
  std::string ReadLine();
  /// The same, or nothing if no whole line came within that long.
  std::optional<std::string> ReadLine(std::chrono::milliseconds within);
  /// Asks the program to end.
  void Stop();
  double MillisecondsSinceStart() const;

 private:
  std::string name_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  int id_ = 0;
  int output_ = -1;
  /// What has been read beyond the lines returned.
  std::string unread_;
};

/// The path of a program that was built beside this one.
std::string Sibling(std::string_view name);
/// Starts simmer-floor.
Process BareWindow(int width, int height);

/// A virtual X server of that size, which programs started while it lives show their windows on.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(Vec2 size);
  VirtualDisplay(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

 private:
  Process server_;
  std::map<std::string, std::optional<std::string>> replaced_;
};

}  // namespace simmer
