/*
 * Finds a limit at which the bot's win rate meets the level's target, then derives the star scores
 * from the games it won. Games are played under the longest limit of the range, and every
 * candidate limit is judged on those same games. A composed design is screened with few games,
 * fitted, then confirmed with more, and returns nothing on failure so that the caller can try
 * another. A handmade design only has its limit raised, and failure throws.
 */
#include "Tuner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Curve.h"
#include "Trial.h"

namespace simmer::levels {
namespace {

/// The limits that make a pleasant level, in moves or in seconds.
struct LimitRange {
  int least;
  int most;
  int step;
};
constexpr LimitRange kMoveLimits{18, 36, 1};
constexpr LimitRange kTimeLimits{45, 90, 5};

constexpr int kScreeningRuns = 12;
constexpr int kConfirmingRuns = 160;
// Of 100 games, one dead game passes and two do not; of 160, two pass and three do not.
constexpr float kMostDeadRate = 0.015f;
/// How far games that the limit was not fitted to may pull the rate away.
constexpr float kMostDrift = 0.05f;
/// What the end award pays for a move left over, not counting its rocket's blast.
constexpr int kAwardPerMove = 600;
constexpr int kStarRounding = 100;

LimitRange RangeOf(const Level& level) {
  return level.limitType == LimitType::Moves ? kMoveLimits : kTimeLimits;
}

int MovesAt(const Level& level, int limit) {
  return rules::MovesAllowed({.limitType = level.limitType, .limit = limit});
}

int LimitNearest(float target, const Level& level, const Trial& trial) {
  const LimitRange range = RangeOf(level);
  const auto miss = [&](int limit) { return std::abs(trial.WinRate(MovesAt(level, limit)) - target); };
  int best = range.least;
  for (int limit = range.least; limit <= range.most; limit += range.step) {
    // On a tie the longer limit wins, because the limits are tried in rising order.
    if (miss(limit) <= miss(best)) best = limit;
  }
  return best;
}

/// Any win earns the first star, most earn the second and the better third earn the last.
void SetStars(Level& level, const Trial& trial) {
  const int moves = rules::MovesAllowed(level);
  const int award = level.limitType == LimitType::Moves ? kAwardPerMove : 0;
  std::vector<int> played;
  std::vector<int> awarded;
  for (const rules::Playthrough& win : trial.Wins(moves)) {
    played.push_back(win.score);
    awarded.push_back(win.score + award * (moves - win.moves));
  }
  const auto rounded = [](int score) { return score / kStarRounding * kStarRounding; };
  // If the lowest winning score is 1890, half of it rounds down to a first star at 900. With the
  // third star at 6000, the second is at most (900 + 2 * 6000) / 3 = 4300, which keeps it between
  // the two. Without a win, the first star falls back to 100.
  level.score1 = std::max(kStarRounding, rounded(Percentile(played, 0) / 2));
  level.score3 = rounded(Percentile(awarded, 65));
  level.score2 = rounded(std::min(Percentile(awarded, 20), (level.score1 + 2 * level.score3) / 3));
}

}  // namespace

std::optional<Level> TuneComposed(const Design& design, const GameConfiguration& config) {
  Level level = design.ToLevel();
  const float target = TargetWinRate(level.id);
  const int longest = MovesAt(level, RangeOf(level).most);
  Trial trial(level, config, longest);

  trial.PlayUpTo(kScreeningRuns);
  // A longer limit never lowers the win rate over the same games, so testing both ends of the
  // range shows whether the target lies inside it.
  const bool tooEasy = trial.WinRate(MovesAt(level, RangeOf(level).least)) >= target;
  if (tooEasy || trial.WinRate(longest) < target || trial.DeadRate(longest) > 0) return std::nullopt;

  trial.PlayUpTo(kReportRuns);
  level.limit = LimitNearest(target, level, trial);
  const int moves = rules::MovesAllowed(level);
  const float winRate = trial.WinRate(moves);
  if (!IsOnCurve(level.id, winRate) || trial.DeadRate(moves) > kMostDeadRate) return std::nullopt;

  // The limit was fitted to the first 100 games, so 60 more put it to the test: 50 wins and then
  // 20 make 70 of 160, or about 0.44, which is too far from 0.50.
  trial.PlayUpTo(kConfirmingRuns);
  if (std::abs(trial.WinRate(moves) - winRate) > kMostDrift || trial.DeadRate(moves) > kMostDeadRate)
    return std::nullopt;
  SetStars(level, trial);
  return level;
}

Level TuneHandmade(const Design& design, const GameConfiguration& config) {
  Level level = design.ToLevel();
  const LimitRange range = RangeOf(level);
  Trial trial(level, config, MovesAt(level, range.most));
  trial.PlayUpTo(kReportRuns);
  while (level.limit <= range.most && trial.WinRate(rules::MovesAllowed(level)) < TargetWinRate(level.id)) {
    level.limit += range.step;
  }
  // A limit past the range means that even the longest one missed the target: a design at 30 moves
  // tries 30 to 36 and leaves the loop at 37.
  if (level.limit > range.most || trial.DeadRate(rules::MovesAllowed(level)) > kMostDeadRate) {
    const int longest = MovesAt(level, range.most);
    throw std::runtime_error(
        fmt::format("level {} is too hard: {:.2f} of games won, {:.2f} left without a move", level.id,
                    trial.WinRate(longest), trial.DeadRate(longest)));
  }
  SetStars(level, trial);
  return level;
}

}  // namespace simmer::levels
