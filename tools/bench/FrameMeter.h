#pragma once

#include <chrono>

#include "drive/Driver.h"

namespace simmer {

/// While it lives, each of the driver's frames is also made ready to show, and measured: the game's step, its
/// draw list, and the glyphs and pictures that it loads. Filling the pixels is the graphics card's work.
class FrameMeter {
 public:
  explicit FrameMeter(Driver& driver);
  FrameMeter(const FrameMeter&) = delete;
  FrameMeter& operator=(const FrameMeter&) = delete;
  ~FrameMeter() { driver_.afterFrame = nullptr; }

  /// Forgets the frames so far. Whatever is done from now on counts towards the next one.
  void Restart();

  /// Over all threads.
  double CpuMilliseconds99() const;
  /// How long the slowest frame kept the player waiting. The clock overstates that on a busy machine, and CPU
  /// time does when several threads decode pictures, so a frame counts with the lesser of the two.
  double SlowestMilliseconds() const { return slowest_; }
  int MostDrawCalls() const { return mostDrawCalls_; }

 private:
  void EndFrame();
  void StartClocks();

  Driver& driver_;
  std::chrono::steady_clock::time_point start_;
  std::clock_t cpuStart_ = 0;
  std::vector<double> cpuTimes_;
  double slowest_ = 0;
  int mostDrawCalls_ = 0;
};

}  // namespace simmer
