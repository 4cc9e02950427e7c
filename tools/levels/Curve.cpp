/*
 * Computes the target win rate of a level and tells which levels carry a time limit, a penalty or
 * a score goal, all from the level's number alone. From level 11 the target is a line that falls
 * until level 100, plus a ripple that repeats every ten levels.
 */
#include "Curve.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace simmer::levels {
namespace {

constexpr int kLastGentleLevel = 10;
constexpr int kPlateauLevel = 100;
constexpr float kGentleRate = 0.98f;
constexpr float kOpeningRate = 0.92f;
constexpr float kPlateauRate = 0.5f;
constexpr float kLeastPlateauRate = 0.35f;
constexpr float kMostPlateauRate = 0.65f;
constexpr float kTolerance = 0.06f;
constexpr std::array kWave = {0.12f, 0.1f, 0.06f, 0.f, -0.07f, 0.08f, 0.03f, -0.03f, -0.07f, -0.12f};

}  // namespace

float TargetWinRate(int level) {
  if (level <= kLastGentleLevel) return kGentleRate;
  const float progress = static_cast<float>(level - kLastGentleLevel) / (kPlateauLevel - kLastGentleLevel);
  const float tide = std::lerp(kOpeningRate, kPlateauRate, std::min(progress, 1.f));
  // At level 20 the line is at 0.873 and the ripple takes off 0.12, giving 0.753. Level 11 would
  // come to 1.035 and is capped at 0.92.
  return std::min(tide + kWave[(level - 1) % kWave.size()], kOpeningRate);
}

bool IsOnCurve(int level, float winRate) {
  // Past level 100 these bounds cut the tolerance short: level 110 aims for 0.38 and accepts 0.35
  // to 0.44, not 0.32 to 0.44.
  if (level > kPlateauLevel && (winRate < kLeastPlateauRate || winRate > kMostPlateauRate)) return false;
  return std::abs(winRate - TargetWinRate(level)) <= kTolerance;
}

bool IsTimed(int level) { return level % 20 == 6 || level % 30 == 11; }

bool HasPenalty(int level) { return level % 12 == 8 || (IsTimed(level) && level > kPlateauLevel); }

bool HasScoreGoal(int level) { return level % 13 == 12; }

}  // namespace simmer::levels
