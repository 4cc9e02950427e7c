#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/Benches.h"
#include "bench/Figure.h"
#include "board/rules/Bot.h"
#include "board/rules/Moves.h"
#include "board/rules/Sketch.h"

namespace simmer::rules {
namespace {

/// A 9 x 9 board of four colours, with obstacles, and a goal that is never met.
Level BusyLevel() {
  using enum ColorBlockType;
  Level level{.goals = {std::make_shared<CollectBlockGoal>(BlockType::Block6, 1)},
              .availableColors = {ColorBlock1, ColorBlock2, ColorBlock3, ColorBlock4}};
  LayTiles(level, {".........", ".........", "...iii...", ".........", ".m.....m.", "....h....", "o.......o",
                   "so.....os", "zyx.p.xyz"});
  return level;
}

/// Plays whole moves (clear, fall and refill), and deals anew as often as a long level would.
template <class Choose>
void PlayMoves(benchmark::State& state, Choose choose) {
  constexpr int kMovesPerGame = 40;
  const Level level = BusyLevel();
  const GameConfiguration config;
  std::uint64_t seed = 0;
  Board board(level, config, seed);
  int moves = 0;
  for (auto _ : state) {
    while (++moves > kMovesPerGame || !board.Cells().HasMove()) {
      board = Board(level, config, ++seed);
      moves = 0;
    }
    benchmark::DoNotOptimize(PlayMove(board, choose(board)));
  }
  state.SetItemsProcessed(state.iterations());
}

void RandomMoves(benchmark::State& state) {
  Chance chance(1);
  PlayMoves(state, [&](const Board& board) { return RandomMove(board.Cells(), chance); });
}
/// Whatever else the machine does only ever slows a round down, so the most moves a second of a few rounds is
/// the pace. Each column of the row "max" is the most of its rounds.
double Most(const std::vector<double>& values) { return *std::ranges::max_element(values); }

BENCHMARK(RandomMoves)->Repetitions(3)->ComputeStatistics("max", Most)->ReportAggregatesOnly(true);

void BotMoves(benchmark::State& state) {
  Bot bot;
  PlayMoves(state, [&](const Board& board) { return *bot.ChooseCell(board); });
}
BENCHMARK(BotMoves)->Repetitions(3)->ComputeStatistics("max", Most)->ReportAggregatesOnly(true);

/// Google Benchmark's own table, and the pace of each benchmark.
class PaceReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const auto items = run.counters.find("items_per_second");
      if (run.aggregate_name == "max" && items != run.counters.end())
        paces[run.run_name.function_name] = items->second;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  std::map<std::string, double> paces;
};

}  // namespace
}  // namespace simmer::rules

namespace simmer {

void MeasureRules() {
  rules::PaceReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (const auto random = reporter.paces.find("RandomMoves"); random != reporter.paces.end()) {
    Print({"board rules, random moves a second",
           random->second,
           "",
           700'000,
           1'000'000,
           "clear, fall and refill; the most of three rounds",
           {},
           /*moreIsBetter=*/true});
  }
}

}  // namespace simmer
