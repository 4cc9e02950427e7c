#pragma once

#include <cstdint>
#include <utility>

namespace simmer {

/// A seeded stream of chance that gives the same numbers on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// From `min` up to but excluding `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// From 0 up to but excluding 1.
  float Value();

  /// One element of a list that is not empty.
  template <class List>
  decltype(auto) Pick(List&& list) {
    return list[Range(0, static_cast<int>(list.size()))];
  }

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

}  // namespace simmer
