#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string_view>

namespace simmer {

void WriteLog(std::string_view line);
void WritePlayerLine(std::string_view line);

/// From now on the engine's log goes to the end of this file rather than to standard error; an empty path
/// sends it back. False, and no change, when the file cannot be opened. It is the process's one log, as
/// standard error is, and may be written from any thread. Past a megabyte, at this call or later, the file is
/// moved aside to "<file>.1" and begun again.
bool SendLogTo(const std::filesystem::path& file);

/// Writes one line to the engine's log. A log line never fails a run; see EngineError.
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(fmt::format(format, std::forward<Args>(args)...));
}

/// Writes one line that the player needs to see, such as why there is no sound, to standard error, and to
/// the engine's log where that is elsewhere.
template <class... Args>
void TellPlayer(fmt::format_string<Args...> format, Args&&... args) {
  WritePlayerLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace simmer
