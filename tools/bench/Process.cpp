/*
 * Runs other programs with their standard output on a pipe and hands that output over line by
 * line. Both forms of ReadLine draw on one buffer, so they can be mixed, and the destructor waits
 * for the program to exit. VirtualDisplay runs an X server this way and points this process's
 * environment at it, for programs started later to inherit.
 */
#include "bench/Process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/ContentFiles.h"
#include "engine/core/Error.h"

namespace simmer {

Process::Process(std::vector<std::string> words) : name_(words.front()) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  if (pipe(ends) != 0) throw EngineError("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  const int failure = posix_spawnp(&id_, arguments.front(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The child has its own copy of the write end. If this one stayed open, read would never return
  // 0 and the program's end would go unnoticed.
  close(ends[1]);
  if (failure) {
    // No destructor runs after a constructor throws, so the read end is closed here.
    close(ends[0]);
    throw EngineError("cannot start {}", name_);
  }
  output_ = ends[0];
}

Process::~Process() {
  waitpid(id_, nullptr, 0);
  close(output_);
}

std::string Process::ReadLine() {
  std::optional<std::string> line;
  while (!line) line = ReadLine(std::chrono::hours(1));
  return *line;
}

std::optional<std::string> Process::ReadLine(std::chrono::milliseconds within) {
  const auto deadline = std::chrono::steady_clock::now() + within;
  while (unread_.find('\n') == unread_.npos) {
    // Rounded up, so that a last fraction of a millisecond still counts as time left.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd ready{.fd = output_, .events = POLLIN};
    const int polled = poll(&ready, 1, static_cast<int>(left.count()));
    if (polled == 0) return std::nullopt;
    if (polled < 0) continue;
    std::array<char, 4096> bytes;
    const ssize_t count = read(output_, bytes.data(), bytes.size());
    if (count <= 0) throw EngineError("{} ended early", name_);
    unread_.append(bytes.data(), count);
  }
  // The newline stays on the line: of "ab\ncd", end is 3, "ab\n" is returned and "cd" is kept.
  const std::size_t end = unread_.find('\n') + 1;
  std::string line = unread_.substr(0, end);
  unread_.erase(0, end);
  return line;
}

void Process::Stop() { kill(id_, SIGTERM); }

double Process::MillisecondsSinceStart() const {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

std::string Sibling(std::string_view name) { return ContentFiles::ProgramFolder() / name; }

Process BareWindow(int width, int height) {
  return Process({Sibling("simmer-floor"), std::to_string(width), std::to_string(height)});
}

VirtualDisplay::VirtualDisplay(Vec2 size)
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0",
               fmt::format("{}x{}x24", static_cast<int>(size.x), static_cast<int>(size.y)), "-nolisten",
               "tcp"}) {
  // Xvfb writes its display number once it is ready, so this also waits for its start.
  const std::string number = server_.ReadLine();
  const std::map<std::string, std::string> settings = {{"DISPLAY", ":" + number.substr(0, number.find('\n'))},
                                                       {"SDL_VIDEODRIVER", "x11"}};
  for (const auto& [name, value] : settings) {
    const char* before = std::getenv(name.c_str());
    // An empty optional marks a variable that was not set, which the destructor unsets again.
    replaced_[name] = before ? std::optional<std::string>(before) : std::nullopt;
    setenv(name.c_str(), value.c_str(), 1);
  }
}

VirtualDisplay::~VirtualDisplay() {
  for (const auto& [name, value] : replaced_)
    value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
  // The destructor of server_ runs next and waits for the exit, so the server must be asked to end
  // first.
  server_.Stop();
}

}  // namespace simmer
