#pragma once

#include <chrono>

namespace simmer {

/// Counts, while it lives, the time that this thread spends waiting for another: the time a frame loses to
/// other threads beyond its own CPU time.
class Waiting {
 public:
  Waiting() : start_(std::chrono::steady_clock::now()) {}
  ~Waiting() { total_ += std::chrono::steady_clock::now() - start_; }
  Waiting(const Waiting&) = delete;
  Waiting& operator=(const Waiting&) = delete;

  /// Seconds this thread has waited so far.
  static double Total() { return std::chrono::duration<double>(total_).count(); }

 private:
  std::chrono::steady_clock::time_point start_;
  static thread_local inline std::chrono::steady_clock::duration total_{};
};

}  // namespace simmer
