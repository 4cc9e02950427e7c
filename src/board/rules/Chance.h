#pragma once

#include <cstdint>
#include <iterator>

namespace simmer::rules {

/// The rules' own source of chance (a permuted congruential generator): small enough to be copied with a
/// board, and the same on every machine.
class Chance {
 public:
  explicit Chance(std::uint64_t seed) : state_(seed * kSeedSpread + kIncrement) { Next(); }

  /// From 0 up to but excluding `count`.
  int Below(int count) { return static_cast<int>((std::uint64_t{Next()} * count) >> 32); }
  bool Percent(int percent) { return Below(100) < percent; }

  /// One element of a list that is not empty.
  template <class List>
  auto Pick(const List& list) {
    return std::begin(list)[Below(static_cast<int>(std::size(list)))];
  }

 private:
  static constexpr std::uint64_t kSeedSpread = 0x9E3779B97F4A7C15;
  static constexpr std::uint64_t kMultiplier = 6364136223846793005;
  static constexpr std::uint64_t kIncrement = 1442695040888963407;

  std::uint32_t Next() {
    state_ = state_ * kMultiplier + kIncrement;
    return static_cast<std::uint32_t>((state_ ^ (state_ >> 22)) >> (22 + (state_ >> 61)));
  }

  std::uint64_t state_;
};

}  // namespace simmer::rules
