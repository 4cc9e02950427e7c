/*
 * Keeps one record of times per level number, from Enter to Exit. Videos add their whole seconds
 * to the record, and Exit subtracts them from the time elapsed before it reports the result to the
 * host.
 */
#include "level/mode/LevelStopwatch.h"

#include "bridge/clock/GameClock.h"
#include "bridge/host/AndroidApiExtension.h"
#include "engine/core/Log.h"

namespace simmer {

namespace {

// The host receives these as numbers: 1, 2 and 3. Reordering them changes what is reported.
enum class Milestone { Start = 1, Win, Fail };

void Report(int level, Milestone milestone, int seconds) {
  AndroidApiExtension::CallAndroidFunc("CountLevel",
                                       {std::to_string(level), static_cast<int>(milestone), seconds});
}

double SecondsSince(DateTime moment) { return (GameClock::NowTime() - moment).TotalSeconds(); }

}  // namespace

void LevelStopwatch::Enter(int level) {
  // Replaces the whole record, so video time from an earlier try doesn't carry over.
  levels_[level] = {.start = GameClock::NowTime()};
  Report(level, Milestone::Start, 0);
}

void LevelStopwatch::Exit(int level, bool isWin) {
  // Taking the record out resets it, so a second Exit without a new Enter reports nothing.
  const Times times = std::exchange(levels_[level], {});
  if (!times.start) return;
  const double elapsed = SecondsSince(*times.start);
  if (elapsed < times.videoSeconds) Log("异常:{}-{}", elapsed, times.videoSeconds);
  // 95.6 seconds with 30 of video give 65; a negative result becomes 0.
  const int played = std::max(static_cast<int>(elapsed - times.videoSeconds), 0);
  Report(level, isWin ? Milestone::Win : Milestone::Fail, played);
  Log("{}-{}", level, played);
}

void LevelStopwatch::StartVideo(int level) {
  Times& times = levels_[level];
  // A repeated start keeps the first moment.
  if (!times.videoStart) times.videoStart = GameClock::NowTime();
}

void LevelStopwatch::EndVideo(int level) {
  Times& times = levels_[level];
  // Clears the start as it reads it, so an end without a start adds nothing. Fractions are
  // dropped: 29.9 seconds count as 29.
  if (const auto start = std::exchange(times.videoStart, {}))
    times.videoSeconds += static_cast<int>(SecondsSince(*start));
}

}  // namespace simmer
