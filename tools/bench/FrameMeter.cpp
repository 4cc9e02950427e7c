#include "bench/FrameMeter.h"

namespace simmer {

FrameMeter::FrameMeter(Driver& driver) : driver_(driver) {
  driver.afterFrame = [this] { EndFrame(); };
  Restart();
}

void FrameMeter::Restart() {
  cpuTimes_.clear();
  slowest_ = 0;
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
  const double cpu = 1e3 * (std::clock() - cpuStart_) / CLOCKS_PER_SEC;
  const std::chrono::duration<double, std::milli> passed = std::chrono::steady_clock::now() - start_;
  cpuTimes_.push_back(cpu);
  slowest_ = std::max(slowest_, std::min(cpu, passed.count()));
  StartClocks();
}

void FrameMeter::StartClocks() {
  start_ = std::chrono::steady_clock::now();
  cpuStart_ = std::clock();
}

}  // namespace simmer
