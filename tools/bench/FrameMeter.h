#pragma once

#include <ctime>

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

  /// Over all threads, of the frames that show the screen settled. The frames that load pictures, as a
  /// panel's opening does, are left to the slowest frame, which counts every frame.
  double CpuMilliseconds99() const;
  /// The slowest frame on the thread that makes it: its own CPU time and the time it waited for other
  /// threads. What other threads do meanwhile delays no frame, and the clock on the wall would count the
  /// other programs of a busy machine too.
  double SlowestMilliseconds() const { return frameTimes_.empty() ? 0 : std::ranges::max(frameTimes_); }
  int MostDrawCalls() const { return mostDrawCalls_; }

 private:
  void EndFrame();
  void StartClocks();

  Driver& driver_;
  std::clock_t cpuStart_ = 0;
  double threadStart_ = 0;
  double waitStart_ = 0;
  std::vector<double> cpuTimes_;
  std::vector<double> settledCpuTimes_;
  std::vector<double> frameTimes_;
  int mostDrawCalls_ = 0;
};

}  // namespace simmer
