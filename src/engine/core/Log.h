#pragma once

#include <fmt/format.h>

#include <string_view>

namespace simmer {

void WriteLog(std::string_view line);

/// Writes one line to the engine's log on standard error. A log line never fails a run; see EngineError.
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace simmer
