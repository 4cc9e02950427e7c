#include "bench/FrameMeter.h"

namespace simmer {

FrameMeter::FrameMeter(Driver& driver) : driver_(driver) {
  driver.afterFrame = [this] { EndFrame(); };
  Restart();
}

void FrameMeter::Restart() {
  cpuTimes_.clear();
  mostDrawCalls_ = 0;
  StartClocks();
}

double FrameMeter::CpuMilliseconds99() const {
  std::vector<double> sorted = cpuTimes_;
  std::ranges::sort(sorted);
  return sorted.at(sorted.size() * 99 / 100);
}

void FrameMeter::EndFrame() {
  mostDrawCalls_ = std::max(mostDrawCalls_, driver_.Running().Prepare().DrawCalls());
  cpuTimes_.push_back(1e3 * (std::clock() - cpuStart_) / CLOCKS_PER_SEC);
  StartClocks();
}

void FrameMeter::StartClocks() { cpuStart_ = std::clock(); }

}  // namespace simmer
