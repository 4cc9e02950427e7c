#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace simmer {

/// A fault in content or in the use of the engine. The frame loop catches it, reports it and carries on;
/// the driver and the tests fail on it.
class EngineError : public std::runtime_error {
 public:
  template <class... Args>
  explicit EngineError(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace simmer
