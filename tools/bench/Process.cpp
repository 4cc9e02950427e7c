#include "bench/Process.h"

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
  close(ends[1]);
  if (failure) {
    close(ends[0]);
    throw EngineError("cannot start {}", name_);
  }
  output_ = fdopen(ends[0], "r");
}

Process::~Process() {
  waitpid(id_, nullptr, 0);
  std::fclose(output_);
}

std::string Process::ReadLine() {
  std::array<char, 256> line;
  if (!std::fgets(line.data(), line.size(), output_)) throw EngineError("{} ended early", name_);
  return line.data();
}

double Process::MillisecondsSinceStart() const {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

std::string Sibling(std::string_view name) { return ContentFiles::ProgramFolder() / name; }

Process BareWindow(int width, int height) {
  return Process({Sibling("simmer-floor"), std::to_string(width), std::to_string(height)});
}

}  // namespace simmer
