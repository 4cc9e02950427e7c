#pragma once

/// The shape of the whole run of levels: how hard each is, and when each idea comes in.
namespace simmer::levels {

inline constexpr int kFirstMushroomLevel = 32;
inline constexpr int kFirstPotLevel = 63;
inline constexpr int kFirstShellLevel = 93;

/// The share of its games that the bot should win. It falls to level 100 in waves of ten levels, each of
/// which opens gently and ends with its hardest.
float TargetWinRate(int level);
/// Whether a measured rate is near enough to the target.
bool IsOnCurve(int level, float winRate);

/// Timed levels sit early in their wave, since people tap less steadily than the bot.
bool IsTimed(int level);
bool HasPenalty(int level);
bool HasScoreGoal(int level);

}  // namespace simmer::levels
