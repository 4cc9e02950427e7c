#pragma once

#include "engine/time/Job.h"
#include "rewards/economy/EconomyRows.h"

namespace simmer {

/// The rules of the lucky draw. A draw spends vouchers and wins a timed chance: the right to withdraw its
/// prize from the red coins within ten minutes of the device's clock.
struct LuckyDraw {
  /// The draw's pool, from 0; the first pool for no draw.
  static int PoolOf(const LuckyConfig* draw);
  static int DrawsToday(int pool);
  /// In yuan.
  static float PrizeOf(const LuckyConfig& draw);
  /// Takes the draw's vouchers and counts it.
  static void Spend(const LuckyConfig& draw);

  /// Replaces whatever chance there is.
  static void StartChance(float yuan, const std::string& key);
  static double SecondsLeft();
  static bool IsChanceRunning() { return SecondsLeft() > 0; }
  /// A chance ran out and has not been made up for.
  static bool IsConsolationDue();
  static void PayConsolation(int coins);

  /// Sends the chance's withdrawal unless it is refused. `done` runs either way, and hears whether it was
  /// booked. `nextDraw` is only for the analytics.
  static void LuckyWithdraw(float yuan, const std::string& key, const LuckyConfig* nextDraw,
                            std::function<void(bool)> done);
};

}  // namespace simmer
