#pragma once

#include <string>
#include <string_view>

namespace simmer {

struct Random_ID {
  /// That many random digits, but never `haveID`; empty for no digits.
  static std::string GetRandomID(int digits, std::string_view haveID);
};

}  // namespace simmer
