#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace simmer {

/// For each sample. It takes some tenths of a second to recover: any quicker, and low notes would be bent.
constexpr float kRecovery = 1.f / 16000;

void Limiter::Apply(std::span<float> samples) {
  for (float& sample : samples) {
    gain_ = std::min(gain_ + kRecovery, kCeiling / std::max(std::abs(sample), kCeiling));
    sample *= gain_;
  }
}

}  // namespace simmer
