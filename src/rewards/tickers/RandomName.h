#pragma once

#include <string>
#include <string_view>

namespace simmer {

/// Made-up names: a character of the Hundred Family Surnames, then one or two of the Thousand Character
/// Classic.
struct RandomName {
  /// Two characters, with `inset` between them.
  static std::string GetName_2(std::string_view inset = {});
  /// Three characters; hidden, it is the first, "*" and the second.
  static std::string GetName_3(bool isHidecenter = false);
};

}  // namespace simmer
