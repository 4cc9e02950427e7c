#pragma once

#include <optional>

#include "engine/data/DateTime.h"
#include "engine/time/Observable.h"
#include "foundation/Singlton.h"
#include "rewards/account/RecordsData.h"
#include "rewards/economy/EconomyRows.h"
#include "rewards/economy/Money.h"

namespace simmer {

/// What the account keeps from day to day.
struct RedData {
  int voucher = 0;
  int allVucher = 0;
  float voucherPro = 0;  ///< The fraction of the next voucher.
  int redIcon = 0;       ///< The balance in red coins.

  // The timed withdrawal chance.
  float currLuckyRmb = 0;
  std::optional<std::string> currLuckyKey;

  // The sum and the number of the records.
  float withdrawRmb = 0;
  float withdrawTimes = 0;

  int withdrawSiginTimes = 0;  ///< The sign-in streak in days.
  DateTime lastSignTime;
  DateTime lastLucky;  ///< When the chance was won, by the device's clock; the default date for none.
  std::vector<RecordsData> records;

  SIMMER_FIELDS(voucher, allVucher, voucherPro, redIcon, currLuckyRmb, currLuckyKey, withdrawRmb,
                withdrawTimes, withdrawSiginTimes, lastSignTime, lastLucky, records)
};

/// The account's counters for one day.
struct RedDayData {
  static constexpr int kPools = 3;
  static constexpr std::string_view kSignedField = "todayVucher";

  int todayVucher = 0;  ///< Vouchers gained less vouchers spent on draws.
  DateTime lastLoginTime;
  std::vector<int> todayLuckys = std::vector<int>(kPools);  ///< Draws made in each pool.
  int todayWithdrawVideos = 0;
  float todayWithdrawRmb = 0;   ///< Withdrawals of every kind, which the daily cap limits.
  std::vector<float> todayWDs;  ///< The amounts of the voucher tiers withdrawn.

  SIMMER_FIELDS(todayVucher, lastLoginTime, todayLuckys, todayWithdrawVideos, todayWithdrawRmb, todayWDs)
};

/// The red-envelope account: red coins, vouchers, draws and withdrawals. A new day begins when it is loaded.
class RedWithdrawData : public Singlton<RedWithdrawData> {
 public:
  static constexpr const char* redDataKey = "redDataKey";
  static constexpr const char* redDayDataKey = "redDayDataKey";
  /// How many seconds a timed withdrawal chance lasts.
  static constexpr int luckyWDTime = 600;
  /// The streak that unlocks the red-coin tier, and the videos that make one day of it.
  static constexpr int needSiginDay = 60;
  static constexpr int daySiginVideo = 60;

  RedWithdrawData() { InitData(); }

  void SaveData();
  void SaveDayData() const;

  // What one envelope is worth. These pay nothing.
  int GetRedIcon() const;
  /// A fraction of a voucher. One that completes the voucher includes a bonus, which `extraValue` then holds.
  float GetVoucherPro();
  /// The red coins that console for a missed chance.
  int GetMissIcon() const;

  void UpdateRedIcon(int add);
  /// Completes one voucher at most.
  void UpdateVoucherPro(float add);
  void UpdateVoucher(int add);

  // The lucky draw. Pools count from 1, except in UpdateLuckys.
  void UpdateLuckyTime(DateTime time);
  void UpdateLuckys(int index);
  /// Today's next draw of a pool; null when none is left.
  const LuckyConfig* GetLuckyConfig(int index, bool isFristDay) const;
  /// The pool's next guaranteed draw; null when none is left.
  const LuckyConfig* GetSecurityNum(int level) const;
  /// Null only when the sheet is empty.
  const LuckySection* GetLuckySection() const;

  // Booking a withdrawal: of a voucher tier, from the red coins, or neither.
  void OnVoucherWD(const std::string& key, float rmb, int state);
  void OnRedIconWD(const std::string& key, float rmb, int state);
  void OnWithdraw(const std::string& key, float rmb, int state);
  void AddWDRecord(const std::string& key, const std::string& time, float rmb, int state);
  void ClearRecord();

  /// One sign-in video was watched.
  void OnVideoSigin();
  static bool IsSameDay(DateTime time1, DateTime time2) { return time1.Date() == time2.Date(); }
  /// Whether `nowData` falls on the day of `lastTime` or on the next.
  static bool IsContinuouDay(DateTime lastTime, DateTime nowData);

  RedData redData;
  RedDayData redDayData;
  float extraValue = 0;
  /// The count by which voucher progress is damped.
  int TodayVideo = 0;

  // Set false and then true: after every save, and after every UpdateRedIcon.
  Observable<bool> PanelNeedUpdate;
  Observable<bool> GameRedIconUpdate;

 private:
  void InitData();
  void StartDay(DateTime now);
  void AddRedCoins(int coins);
};

}  // namespace simmer
