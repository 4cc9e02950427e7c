#pragma once

#include <string>
#include <string_view>

namespace simmer {

/// The receiver of the host's answers about advertisements and dynamic values. It only forwards them.
struct AndroidHelper {
  static constexpr const char* kName = "AndroidHelper";

  /// False when there is no such answer method.
  static bool Receive(std::string_view method, const std::string& text);
};

}  // namespace simmer
