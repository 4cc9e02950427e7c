#pragma once

#include <string>

namespace simmer {

struct GameUnit {
  /// How the screens write large amounts: 12345 with 2 decimals reads "1.23万", and 999 reads "999".
  static std::string Unit(double value, int bits);
};

}  // namespace simmer
