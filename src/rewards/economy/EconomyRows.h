#pragma once

#include "engine/data/Sheet.h"

// The rows of the workbook RedWithdrawConfig. Every random range excludes its maximum.

namespace simmer {

/// What an envelope, and the consolation for a missed chance, pay in a band of the red-coin balance.
struct RedSection {
  int ID = 0;
  int Section = 0;
  int Min = 0;
  int Max = 0;
  int MinComfort = 0;
  int MaxComfort = 0;
  SIMMER_FIELDS(ID, Section, Min, Max, MinComfort, MaxComfort)
};
SIMMER_SHEET(RedSection, "RedWithdrawConfig", ID);

/// The percent of a voucher that an envelope adds once the progress has reached `progressAlue` percent.
struct RedSchduleSection {
  int id = 0;
  int linesId = 0;  ///< Today's vouchers plus two.
  float progressAlue = 0;
  // By advertisement-value level.
  std::vector<float> min;
  std::vector<float> max;
  SIMMER_FIELDS(id, linesId, progressAlue, min, max)
};
SIMMER_SHEET(RedSchduleSection, "RedWithdrawConfig", id);

/// The percentage of voucher progress that is left in a band of video counts.
struct VideoDamping {
  int id = 0;
  int min = 0;
  int max = 0;
  int scale = 0;
  SIMMER_FIELDS(id, min, max, scale)
};
SIMMER_SHEET(VideoDamping, "RedWithdrawConfig", id);

/// The percentage of voucher progress that is left in a band of yuan withdrawn so far.
struct WithdrawDamping {
  int id = 0;
  float min = 0;
  float max = 0;
  int scale = 0;
  SIMMER_FIELDS(id, min, max, scale)
};
SIMMER_SHEET(WithdrawDamping, "RedWithdrawConfig", id);

/// One advertisement-value level; its id is the level plus one.
struct DynamicRedConfig {
  int id = 0;
  float value1 = 0;  ///< The eCPM from which it applies to a new player.
  float value2 = 0;  ///< The lifetime value for each yuan withdrawn today from which it applies later.
  float dayWD = 0;   ///< The daily cap in yuan.
  SIMMER_FIELDS(id, value1, value2, dayWD)
};
SIMMER_SHEET(DynamicRedConfig, "RedWithdrawConfig", id);

/// A tier of the withdrawal screen.
struct WithdrawConfig {
  static constexpr int kVoucherTier = 1;
  static constexpr int kRedCoinTier = 2;

  int id = 0;
  int withdrawType = 0;
  float gold = 0;  ///< In yuan.
  int cost = 0;    ///< In vouchers; for a red-coin tier, `gold` again.
  std::string key;
  SIMMER_FIELDS(id, withdrawType, gold, cost, key)
};
SIMMER_SHEET(WithdrawConfig, "RedWithdrawConfig", id);

/// One of the day's draws in a pool of the lucky wheel.
struct LuckyConfig {
  static constexpr int kFirstDayTable = 1;
  // Reward types; any other wins the big quota of the balance's band.
  static constexpr int kFixed = 1;
  static constexpr int kNearQuota = 2;
  static constexpr int kGuaranteed = 4;

  /// The amounts on the wheel, in cell order.
  std::vector<float> Items() const { return {item1, item2, item3, item4, item5, item6, item7, item8}; }

  int id = 0;
  std::vector<int> level;
  int luckys = 0;     ///< The draw's number within the day, from 1.
  int tableType = 0;  ///< The screen's pools 1 to 3 are the tables 2 to 4.
  int rewardType = 0;
  float value = 0;
  int cost = 0;
  std::string withdrawKey;
  float item1 = 0, item2 = 0, item3 = 0, item4 = 0, item5 = 0, item6 = 0, item7 = 0, item8 = 0;
  SIMMER_FIELDS(id, level, luckys, tableType, rewardType, value, cost, withdrawKey, item1, item2, item3,
                item4, item5, item6, item7, item8)
};
SIMMER_SHEET(LuckyConfig, "RedWithdrawConfig", id);

/// The lucky prizes, in whole yuan, from a red-coin balance upwards.
struct LuckySection {
  int id = 0;
  int redIcon = 0;
  int nearQuota = 0;
  int bigQuota = 0;
  SIMMER_FIELDS(id, redIcon, nearQuota, bigQuota)
};
SIMMER_SHEET(LuckySection, "RedWithdrawConfig", id);

}  // namespace simmer
