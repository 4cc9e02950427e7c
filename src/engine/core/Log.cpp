#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace simmer {
namespace {

/// Held to this size: a longer log is moved aside to "<file>.1", when it is opened and as it grows, so that
/// the two together stay within twice this, however long the game runs.
constexpr std::uintmax_t kLongestLog = 1 << 20;

/// Like standard error, one for the process, and written from any thread.
struct LogFile {
  std::mutex turn;
  std::FILE* file = nullptr;
  std::filesystem::path path;
  std::uintmax_t size = 0;
};
LogFile theLog;

void WriteTo(std::FILE* file, std::string_view line) {
  std::fprintf(file, "%.*s\n", static_cast<int>(line.size()), line.data());
}

/// Moves a long log aside first. Empty when the file cannot be opened.
std::FILE* Open(const std::filesystem::path& file) {
  std::error_code short_or_none;
  if (std::filesystem::file_size(file, short_or_none) > kLongestLog && !short_or_none)
    std::filesystem::rename(file, file.string() + ".1", short_or_none);
  std::FILE* opened = std::fopen(file.c_str(), "ae");
  // Line by line, so that a crash loses none of what came before it.
  if (opened) std::setvbuf(opened, nullptr, _IOLBF, BUFSIZ);
  return opened;
}

/// With the log's turn held.
void Append(std::string_view line) {
  if (theLog.size > kLongestLog) {
    std::fclose(theLog.file);
    // Now longer than the limit, so opening moves it aside; where it cannot be opened again, standard error
    // takes the log.
    theLog.file = Open(theLog.path);
    theLog.size = 0;
  }
  WriteTo(theLog.file ? theLog.file : stderr, line);
  theLog.size += line.size() + 1;
}

}  // namespace

void WriteLog(std::string_view line) {
  const std::scoped_lock turn(theLog.turn);
  theLog.file ? Append(line) : WriteTo(stderr, line);
}

void WritePlayerLine(std::string_view line) {
  WriteTo(stderr, line);
  const std::scoped_lock turn(theLog.turn);
  if (theLog.file) Append(line);
}

bool SendLogTo(const std::filesystem::path& file) {
  std::FILE* opened = nullptr;
  if (!file.empty()) {
    opened = Open(file);
    if (!opened) return false;
  }
  const std::scoped_lock turn(theLog.turn);
  if (theLog.file) std::fclose(theLog.file);
  theLog.file = opened;
  theLog.path = file;
  std::error_code unknown;
  const std::uintmax_t size = opened ? std::filesystem::file_size(file, unknown) : 0;
  theLog.size = unknown ? 0 : size;
  return true;
}

}  // namespace simmer
