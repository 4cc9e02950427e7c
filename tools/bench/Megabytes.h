#pragma once

#include <fstream>
#include <string>

namespace simmer {

/// A size from the kernel's account of this process: "VmRSS:" now, "VmHWM:" at its peak.
inline double Megabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != field;) {
  }
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes * 1024 / 1e6;
}

}  // namespace simmer
