#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>

namespace simmer {
namespace {

/// Held to this size: a longer log is moved aside to "<file>.1" when it is opened.
constexpr std::uintmax_t kLongestLog = 1 << 20;

/// Like standard error, one for the process; set before the threads that write to it start, or after they
/// end.
std::atomic<std::FILE*> logFile = nullptr;

void WriteTo(std::FILE* file, std::string_view line) {
  std::fprintf(file, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace

void WriteLog(std::string_view line) {
  std::FILE* file = logFile.load();
  WriteTo(file ? file : stderr, line);
}

void WritePlayerLine(std::string_view line) {
  WriteTo(stderr, line);
  if (std::FILE* file = logFile.load()) WriteTo(file, line);
}

bool SendLogTo(const std::filesystem::path& file) {
  std::FILE* opened = nullptr;
  if (!file.empty()) {
    std::error_code short_or_none;
    if (std::filesystem::file_size(file, short_or_none) > kLongestLog && !short_or_none)
      std::filesystem::rename(file, file.string() + ".1", short_or_none);
    opened = std::fopen(file.c_str(), "ae");
    if (!opened) return false;
    // Line by line, so that a crash loses none of what came before it.
    std::setvbuf(opened, nullptr, _IOLBF, BUFSIZ);
  }
  if (std::FILE* old = logFile.exchange(opened)) std::fclose(old);
  return true;
}

}  // namespace simmer
