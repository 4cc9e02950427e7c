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

  /// Over all threads, of the frames that show the screen settled. The frames of a panel's opening, from its
  /// showing while it is held back until its pictures are read up to the frame that it first appears in, are
  /// left to the slowest frame, which counts every frame.
  double CpuMilliseconds99() const;
  /// The slowest frame, over all threads: the clock would count the other programs of a busy machine too.
  double SlowestCpuMilliseconds() const { return cpuTimes_.empty() ? 0 : std::ranges::max(cpuTimes_); }
  int MostDrawCalls() const { return mostDrawCalls_; }

 private:
  void EndFrame();
  void StartClocks();

  Driver& driver_;
  std::clock_t cpuStart_ = 0;
  std::vector<double> cpuTimes_;
  std::vector<double> settledCpuTimes_;
  /// How many panels were held back at the end of the last frame.
  int heldBefore_ = 0;
  int mostDrawCalls_ = 0;
};

}  // namespace simmer
