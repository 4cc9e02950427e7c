#pragma once

#include <span>

namespace simmer {

/// Turns a mix down for as long as it would clip, and leaves a quieter one as it is.
class Limiter {
 public:
  static constexpr float kCeiling = 0.95f;

  /// Takes one buffer after another, with full scale at 1.
  void Apply(std::span<float> samples);

 private:
  float gain_ = 1;
};

}  // namespace simmer
