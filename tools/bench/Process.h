#pragma once

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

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
  double MillisecondsSinceStart() const;

 private:
  std::string name_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  int id_ = 0;
  std::FILE* output_ = nullptr;
};

/// The path of a program that was built beside this one.
std::string Sibling(std::string_view name);
/// Starts simmer-floor.
Process BareWindow(int width, int height);

}  // namespace simmer
