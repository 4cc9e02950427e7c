#include "bench/FrameMeter.h"

#include "engine/scene/Unveiling.h"

namespace simmer {

FrameMeter::FrameMeter(Driver& driver) : driver_(driver) {
  driver.afterFrame = [this] { EndFrame(); };
  Restart();
}

void FrameMeter::Restart() {
  cpuTimes_.clear();
  settledCpuTimes_.clear();
  mostDrawCalls_ = 0;
  StartClocks();
}

double FrameMeter::CpuMilliseconds99() const {
  std::vector<double> sorted = settledCpuTimes_.empty() ? cpuTimes_ : settledCpuTimes_;
  std::ranges::sort(sorted);
  return sorted.at(sorted.size() * 99 / 100);
}

void FrameMeter::EndFrame() {
  mostDrawCalls_ = std::max(mostDrawCalls_, driver_.Running().Prepare().DrawCalls());
  cpuTimes_.push_back(1e3 * (std::clock() - cpuStart_) / CLOCKS_PER_SEC);
  // A panel's opening lasts from its showing, while it is held back until its pictures are read, up to and
  // including the frame that it first appears in.
  const int held = driver_.Running().app.Get<Unveiling>().Count();
  if (held == 0 && heldBefore_ == 0) settledCpuTimes_.push_back(cpuTimes_.back());
  heldBefore_ = held;
  StartClocks();
}

void FrameMeter::StartClocks() { cpuStart_ = std::clock(); }

}  // namespace simmer
