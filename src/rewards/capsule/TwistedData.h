#pragma once

#include <optional>

#include "engine/data/DateTime.h"
#include "foundation/Singlton.h"
#include "rewards/account/RecordsData.h"
#include "rewards/capsule/CapsulePrize.h"
#include "rewards/capsule/TwistedRows.h"

namespace simmer {

enum class Conditions { condition1, condition2, condition3, condition4, condition5, condition6 };

/// A delivery address. It never leaves the device.
struct ConsigneeAddress {
  std::string name;
  std::string phoneNum;
  std::string address;
  SIMMER_FIELDS(name, phoneNum, address)
};

/// What the capsule machine keeps from day to day.
struct TwistePermanentData {
  // The current task, as parallel lists. It gates nothing.
  std::vector<int> conditionNums;
  std::vector<Conditions> currConditions;

  int debrisIPhone = 0;
  int debrisIPad = 0;
  float redPro = 0;     ///< Progress toward the cash prize, in percent; it may pass 100.
  float redReward = 0;  ///< The cash prize, in yuan.
  int taskId = 0;
  float accumulativeWD = 0;  ///< The sum of the records.
  DateTime lastLucky;
  std::optional<ConsigneeAddress> address;
  std::vector<RecordsData> records;
  /// A prize that has cost its quest and still waits for its video.
  std::optional<CapsuleWin> uncollected;

  SIMMER_FIELDS(conditionNums, currConditions, debrisIPhone, debrisIPad, redPro, redReward, taskId,
                accumulativeWD, lastLucky, address, records, uncollected)
};

struct TwistedDayData {
  int dayLuckys = 0;    ///< Draws collected.
  int dayWithdraw = 0;  ///< Cash prizes paid.
  SIMMER_FIELDS(dayLuckys, dayWithdraw)
};

/// The capsule machine's fragments, cash progress and daily counts. A new day begins when it is loaded.
class TwistedData : public Singlton<TwistedData> {
 public:
  static constexpr const char* permanentDataKey = "TwistedDataKey";
  static constexpr const char* dayDataKey = "TwistedDayDataKey";
  // The fragments that fill a bar.
  static constexpr int fullIphone = 100;
  static constexpr int fullIpad = 100;
  // Draws and cash prizes in a day.
  static constexpr int fullLucky = 10;
  static constexpr int dayWithDrawTimes = 3;

  TwistedData() { InitData(); }

  void SaveData() const;
  void SaveDayData() const;

  /// Counts a draw and moves on to the next task.
  void UpdateTaskConfig();
  /// Lowers one of the first three condition counts, without saving.
  void AddConditions(int id, int add);

  /// The ladder for the player's eCPM; null only when the sheet is empty.
  const ScheduleConfig* GetCurrConfig() const;
  /// Adds one video's progress.
  void GetTwistedPro();
  /// Sets the cash prize from the ladder, without saving.
  void UpdateTwistedRed();

  // The fragments that one draw hands out.
  int GetIPhoneDebris() const;
  int GetIPadDebris() const;
  void AddIPhone12(int add);
  void AddIPad(int add);

  /// The key for today's next withdrawal of that amount; empty when the sheet has none.
  std::string GetWDKey(float rmb) const;
  void AddWDRecord(const std::string& key, float rmb, int state);
  void AddWDRecord(const std::string& key, const std::string& time, float rmb, int state);
  void ClearRecord();

  TwistePermanentData data;
  TwistedDayData dayData;

 private:
  void InitData();
  void StartNextTask();
  /// A column's entry for the highest step that today's revenue margin reaches.
  std::optional<float> AtReachedStep(std::vector<float> ScheduleConfig::* column) const;
};

}  // namespace simmer
