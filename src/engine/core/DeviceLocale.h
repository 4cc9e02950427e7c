#pragma once

#include <string>

namespace simmer {

/// The language that the device is set to, as the platform reports it at start-up.
struct DeviceLocale {
  /// An ISO 639-1 code.
  std::string language = "zh";
};

}  // namespace simmer
