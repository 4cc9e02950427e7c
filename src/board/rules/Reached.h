#pragma once

#include <bitset>
#include <vector>

namespace simmer::rules {

/// The cells that a search has reached. It keeps to the stack for every board that a level file allows.
class Reached {
 public:
  explicit Reached(int size) {
    if (size > kOnStack) more_.resize(size - kOnStack);
  }

  /// Marks the cell, and says whether it was not marked before.
  bool Mark(int cell) {
    if (cell < kOnStack) return MarkOnce(near_[cell]);
    return MarkOnce(more_[cell - kOnStack]);
  }

 private:
  static constexpr int kOnStack = 512;

  template <class Bit>
  static bool MarkOnce(Bit bit) {
    if (bit) return false;
    bit = true;
    return true;
  }

  std::bitset<kOnStack> near_;
  std::vector<bool> more_;
};

}  // namespace simmer::rules
