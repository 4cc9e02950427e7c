/*
 * Measures frames through the driver's after-frame hook, which stores the ended frame's figures
 * and restarts the clocks for the next.
 */
#include "bench/FrameMeter.h"

#include "engine/core/Waiting.h"
#include "engine/gfx/Assets.h"
#include "engine/gfx/SpriteLibrary.h"

namespace simmer {
namespace {

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

FrameMeter::FrameMeter(Driver& driver) : driver_(driver) {
  driver.afterFrame = [this] { EndFrame(); };
  Restart();
}

void FrameMeter::Restart() {
  cpuTimes_.clear();
  settledCpuTimes_.clear();
  frameTimes_.clear();
  mostDrawCalls_ = 0;
  StartClocks();
}

double FrameMeter::CpuMilliseconds99() const {
  // Falls back on all frames when each one brought in pictures.
  std::vector<double> sorted = settledCpuTimes_.empty() ? cpuTimes_ : settledCpuTimes_;
  std::ranges::sort(sorted);
  // With 200 frames this is index 198, the second slowest; up to 100 frames it is the slowest, and
  // with none at() throws.
  return sorted.at(sorted.size() * 99 / 100);
}

void FrameMeter::EndFrame() {
  // Must precede the clock readings below, so that preparing the draw list counts as part of the
  // frame.
  mostDrawCalls_ = std::max(mostDrawCalls_, driver_.Running().Prepare().DrawCalls());
  cpuTimes_.push_back(1e3 * (std::clock() - cpuStart_) / CLOCKS_PER_SEC);
  frameTimes_.push_back(1e3 * (ThreadCpuSeconds() - threadStart_ + Waiting::Total() - waitStart_));
  if (Sprites().Pages().Arrived() == 0) settledCpuTimes_.push_back(cpuTimes_.back());
  StartClocks();
}

void FrameMeter::StartClocks() {
  cpuStart_ = std::clock();
  threadStart_ = ThreadCpuSeconds();
  waitStart_ = Waiting::Total();
}

}  // namespace simmer
