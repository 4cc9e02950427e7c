// simmer-bench [PART...]: see docs/speed.md.

#include <benchmark/benchmark.h>
#include <fmt/ranges.h>

#include "bench/Benches.h"
#include "bench/Figure.h"
#include "bench/Process.h"
#include "engine/core/Error.h"
#include "platform/SdlGraphics.h"

namespace simmer {
namespace {

using Part = std::pair<std::string_view, void (*)()>;

// Measure walks this table, so its order is the order of the parts in a run. The names are also
// the words that the command line accepts and that the usage text lists.
constexpr Part kParts[] = {{"memory", MeasureMemory}, {"start", MeasureFirstFrame},
                           {"frames", MeasureFrames}, {"openings", MeasureOpenings},
                           {"taps", MeasureTaps},     {"play", MeasureHeadlessPlay},
                           {"size", MeasureSize},     {"rules", MeasureRules}};

std::string Usage() {
  return fmt::format(
      "usage: simmer-bench [PART...] [--benchmark_OPTION...]\n"
      "Measures the parts named, or every part, and prints each figure beside its target and its goal.\n"
      "The parts: {}.\n"
      "Google Benchmark's options go to rules. docs/speed.md tells what each part measures.\n",
      fmt::join(kParts | std::views::keys, " "));
}

// A help word counts at any position, even beside part names.
bool AsksForHelp(std::span<char*> words) {
  return std::ranges::any_of(words, [](std::string_view word) { return word == "--help" || word == "-h"; });
}

/// A command line that is not the bench's.
struct Misused : EngineError {
  using EngineError::EngineError;
};

// An empty set stands for every part. The set drops duplicates and the table gives the order, so
// "taps memory taps" measures memory, then taps, once each.
void Measure(const std::set<std::string_view>& chosen) {
  for (const std::string_view name : chosen) {
    // All names are checked before stderr is redirected below, so a misspelt part measures nothing
    // and its usage message still reaches the terminal.
    if (!std::ranges::count(kParts, name, &Part::first)) throw Misused("there is no part \"{}\"", name);
  }
  // The last argument of 0 keeps a driver that the caller's environment has already chosen.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // The game's log would bury the table.
  if (!std::freopen(Sibling("bench.log").c_str(), "w", stderr)) throw EngineError("cannot write bench.log");
  PrintHeading();
  for (const auto& [name, measure] : kParts) {
    if (chosen.empty() || chosen.contains(name)) measure();
  }
}

}  // namespace
}  // namespace simmer

int main(int argc, char** argv) {
  // The tour and the first frame run the game as its program does.
  simmer::ShareOneHeap();
  try {
    // The modes that run the game themselves match on the exact argument count as well as the
    // option, and come before help and the parts.
    if (argc == 3 && std::string_view(argv[1]) == simmer::kFirstFrameOption) {
      simmer::ShowFirstFrame(argv[2]);
    } else if (argc == 3 && std::string_view(argv[1]) == simmer::kTourOption) {
      simmer::TourInWindow(argv[2]);
    } else if (const std::string_view option = argc == 4 ? argv[1] : "";
               option == simmer::kTapsOption || option == simmer::kTallTapsOption) {
      simmer::PlayForTaps(argv[2], argv[3], option == simmer::kTallTapsOption);
    } else if (simmer::AsksForHelp({argv + 1, argv + argc})) {
      fmt::print("{}", simmer::Usage());
    } else {
      // Initialize takes the benchmark options it knows out of argv and lowers argc, so only part
      // names should remain. Any other option left over is refused as an unknown part.
      benchmark::Initialize(&argc, argv);
      simmer::Measure({argv + 1, argv + argc});
    }
  } catch (const simmer::Misused& error) {
    fmt::print(stderr, "simmer-bench: {}\n{}", error.what(), simmer::Usage());
    // Status 2 tells a wrong command line from a measurement that failed.
    return 2;
  } catch (const std::exception& error) {
    // Goes to stdout, because stderr may already be the log file by now.
    fmt::print("simmer-bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
