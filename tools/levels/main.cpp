/*
 * Runs one of three commands over a range of levels: measuring the finished levels with the bot,
 * hashing their play, or making their files from designs. `Run` picks the command and its default
 * content folder, and `ParseOptions` reads the rest. Each command hands `ForEachLevel` a function
 * from level number to text; the texts come back in level order, whichever thread made them, and
 * only then are they printed or written. Errors travel as exceptions to `main`, which turns them
 * into exit codes.
 */
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <thread>

#include "Composer.h"
#include "Fingerprint.h"
#include "LevelWriter.h"
#include "Trial.h"
#include "Tuner.h"
#include "board/rules/LevelFile.h"
#include "engine/core/ContentFiles.h"

namespace simmer::levels {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage =
    R"(usage: simmer-levels report|compose|fingerprint [--content DIR] [--threads N] [--from N] [--to N]
  report       plays each level 100 times and prints CSV; reads the content beside the program
  compose      writes content/Levels from the designs in tools/levels; run it in the project's folder
  fingerprint  plays random and bot moves, props and the end award on each level, and prints a hash of
               every board, score and event, for each level and for all: a change that keeps the rules
               keeps them
)";

/// A pattern is dressed this often before the level moves on to the next one.
constexpr int kAttemptsPerPattern = 60;
// At 60 attempts a pattern, a level gets 20 turns at the patterns before it fails.
constexpr int kMostAttempts = 1200;

/// A command line that is not this tool's.
struct Misused : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

int Count(const std::string& option, const std::string& value) {
  std::size_t end = 0;
  try {
    const int number = std::stoi(value, &end);
    // `std::stoi` stops at the first character that does not fit: "12x" gives 12 with `end` at 2
    // of 3, and so reaches the throw below. Its own exceptions, for no number and for one out of
    // range, are both logic errors and end there too.
    if (end == value.size()) return number;
  } catch (const std::logic_error&) {
  }
  throw Misused(option + " takes a whole number, not " + value);
}

struct Options {
  fs::path content;
  // `hardware_concurrency` may return 0 when the number is not known.
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  int from = 1;
  int to = kLevelFileCount;
};

Options ParseOptions(std::span<const std::string> words, fs::path content) {
  Options options{std::move(content)};
  for (std::size_t i = 0; i < words.size(); i += 2) {
    // Options come in pairs of name and value, so a name in last place has no value. When an
    // option is given twice, the later one wins.
    if (i + 1 == words.size()) throw Misused(words[i] + " needs a value");
    const std::string& value = words[i + 1];
    if (words[i] == "--content") {
      options.content = value;
    } else if (words[i] == "--threads") {
      options.threads = std::max(1, Count(words[i], value));
    } else if (words[i] == "--from") {
      // Each end is clamped by itself, so `from` may still lie above `to`; `ForEachLevel` then
      // makes no texts.
      options.from = std::clamp(Count(words[i], value), 1, kLevelFileCount);
    } else if (words[i] == "--to") {
      options.to = std::clamp(Count(words[i], value), 1, kLevelFileCount);
    } else {
      throw Misused("unknown option " + words[i]);
    }
  }
  return options;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return (std::ostringstream() << file.rdbuf()).str();
}

fs::path Resource(const Options& options, std::string_view path) {
  return options.content / fmt::format("{}.json", path);
}

/// Reads the baked content, whose files are packed, as well as the plain files of content/.
std::string ReadResource(const Options& options, std::string_view path) {
  return ContentFiles({options.content}).Read(fmt::format("{}.json", path));
}

/// One text for each level of the range, made on several threads.
std::vector<std::string> ForEachLevel(const Options& options, const std::function<std::string(int)>& make) {
  // From 5 to 3 would give a size of -1, which is raised to 0.
  std::vector<std::string> texts(std::max(0, options.to - options.from + 1));
  std::atomic<int> next = 0;
  std::vector<std::future<void>> workers;
  for (int i = 0; i < options.threads; ++i) {
    workers.push_back(std::async(std::launch::async, [&] {
      // The shared counter hands each index to one worker, and each result goes to its own slot of
      // a vector that already has its full size, so no lock is needed. `make` itself runs on
      // several threads at once, so it must not change anything they share.
      for (int index = next++; index < std::ssize(texts); index = next++)
        texts[index] = make(options.from + index);
    }));
  }
  // `get` rethrows what `make` threw. Futures from `std::async` wait for their threads when
  // destroyed, and `workers` is destroyed before `next` and `texts`, which those threads still
  // use.
  for (auto& worker : workers) worker.get();
  return texts;
}

void Report(const Options& options) {
  const auto config = ParseGameConfiguration(ReadResource(options, kGameConfigurationPath));
  const auto lines = ForEachLevel(options, [&](int number) {
    const Level level = ParseLevel(ReadResource(options, LevelPath(number)));
    const int moves = rules::MovesAllowed(level);
    Trial trial(level, config, moves);
    trial.PlayUpTo(kReportRuns);
    return fmt::format("{},{:.2f},{:.2f},{}", number, trial.WinRate(moves), trial.DeadRate(moves),
                       trial.MedianMovesLeft(moves));
  });
  fmt::print("level,win_rate,dead_rate,median_moves_left\n");
  for (const std::string& line : lines) fmt::print("{}\n", line);
}

void PrintFingerprints(const Options& options) {
  constexpr int kHexadecimal = 16;
  constexpr std::uint64_t kFoldPrime = 1099511628211u;
  const auto config = ParseGameConfiguration(ReadResource(options, kGameConfigurationPath));
  const auto lines = ForEachLevel(options, [&](int number) {
    const Level level = ParseLevel(ReadResource(options, LevelPath(number)));
    return fmt::format("{:016x}", Fingerprint(level, config, number));
  });
  std::uint64_t all = 0;
  for (int number = options.from; const std::string& line : lines) {
    fmt::print("{},{}\n", number++, line);
    // Multiplying after each xor makes the order of levels count, so the total is comparable only
    // between runs over the same range.
    all = (all ^ std::stoull(line, nullptr, kHexadecimal)) * kFoldPrime;
  }
  fmt::print("all,{:016x}\n", all);
}

/// Each round of levels goes through all the patterns, in an order of its own.
const Design& PatternFor(int turn, const std::vector<Design>& patterns) {
  const int count = static_cast<int>(patterns.size());
  std::vector<int> order(count);
  // The seed is the round, so each turn of a round rebuilds the same shuffle and takes its own
  // place in it: with 10 patterns, turn 23 is place 3 of round 2. The list must not be empty,
  // since its size is the divisor.
  rules::Chance chance(turn / count);
  for (int i = 0; i < count; ++i) {
    order[i] = i;
    std::swap(order[i], order[chance.Below(i + 1)]);
  }
  return patterns[order[turn % count]];
}

Level ComposeLevel(int number, const std::vector<Design>& patterns, const GameConfiguration& config) {
  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    // The division comes first: attempts 0 to 59 use turn `number`, 60 to 119 use `number +
    // kLevelFileCount`, and so on. Numbers run from 1 to `kLevelFileCount`, so no two levels share
    // a turn.
    const Design& pattern = PatternFor(number + attempt / kAttemptsPerPattern * kLevelFileCount, patterns);
    if (auto level = TuneComposed(Composer(pattern, number, attempt).Compose(), config)) return *level;
  }
  throw std::runtime_error(fmt::format("no pattern suits level {}", number));
}

void Compose(const Options& options) {
  const auto config = ParseGameConfiguration(ReadResource(options, kGameConfigurationPath));
  const auto handmade = ParseDesigns(ReadFile("tools/levels/handmade.txt"));
  const auto patterns = ParseDesigns(ReadFile("tools/levels/patterns.txt"));
  // Every text is made before the first file is opened for writing, so a level that cannot be
  // tuned leaves the folder as it was.
  const auto files = ForEachLevel(options, [&](int number) {
    // A handmade design claims the level with its number; the other levels are composed from
    // patterns.
    const auto design = std::ranges::find(handmade, number, &Design::number);
    return LevelJson(design != handmade.end() ? TuneHandmade(*design, config)
                                              : ComposeLevel(number, patterns, config));
  });
  for (int number = options.from; const std::string& json : files) {
    const fs::path path = Resource(options, LevelPath(number++));
    // The flush pushes the text out while the stream can still be tested; a failure in its
    // destructor would go unseen.
    if (!(std::ofstream(path) << json << std::flush))
      throw std::runtime_error("cannot write " + path.string());
  }
}

int Run(std::span<const std::string> words) {
  const std::string command = words.empty() ? "" : words.front();
  if (command == "report") {
    // On Linux this link leads to the running program, so the content beside it is found from any
    // working folder. `compose` instead takes paths relative to the working folder, as it writes
    // into the project.
    Report(ParseOptions(words.subspan(1), fs::read_symlink("/proc/self/exe").parent_path() / "content"));
  } else if (command == "fingerprint") {
    PrintFingerprints(
        ParseOptions(words.subspan(1), fs::read_symlink("/proc/self/exe").parent_path() / "content"));
  } else if (command == "compose") {
    Compose(ParseOptions(words.subspan(1), "content"));
  } else if (command == "--help" || command == "-h") {
    fmt::print("{}", kUsage);
  } else {
    throw Misused(command.empty() ? "a command is needed" : "there is no command " + command);
  }
  return 0;
}

}  // namespace
}  // namespace simmer::levels

int main(int argc, char** argv) {
  // `Misused` is a `std::exception` too, so its handler must stand first. It adds the usage text
  // and exits with 2, while other failures exit with 1.
  try {
    // The temporary vector lives until `Run` returns, which keeps the span over it valid.
    return simmer::levels::Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const simmer::levels::Misused& error) {
    fmt::print(stderr, "simmer-levels: {}\n{}", error.what(), simmer::levels::kUsage);
    return 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "simmer-levels: {}\n", error.what());
    return 1;
  }
}
