#pragma once

#include "engine/data/DateTime.h"
#include "engine/time/Observable.h"
#include "foundation/Singlton.h"
#include "rewards/account/RecordsData.h"

namespace simmer {

class WithdrawAnswer;
struct PiggBankKeys;

struct PigData {
  DateTime lastWDTime;  ///< A new bank counts its first day as used.
  int deposit = 0;      ///< In piggy coins.
  std::vector<RecordsData> records;
  SIMMER_FIELDS(lastWDTime, deposit, records)
};

/// The piggy bank, which saves a bonus from every envelope and pays out once a day.
class PiggyBankData : public Singlton<PiggyBankData> {
 public:
  static constexpr const char* pigDataKey = "piggyBankDataKey";

  PiggyBankData() { InitData(); }

  /// One envelope's bonus, which shrinks as the deposit grows. It pays nothing.
  int GetPigIcon() const;
  void UpdatePiggyBank(int add);
  void SaveData();

  bool IsTodayUsed() const;
  /// Checks the deposit and the daily cap, sends the amount ("0.3") and books the answer. `done` runs after
  /// a refusal or an answer.
  void Withdraw(const std::string& money, Action done);
  void OnWithDraw(const std::string& key, float rmb, int state);
  void AddWDRecord(const std::string& key, const std::string& time, float rmb, int state);
  void ClearRecord();

  PigData pigData;
  /// The last amount withdrawn.
  float currWD = 0;
  // Set false and then true after every save.
  Observable<bool> PanelNeedUpdate;
  Observable<bool> PigRedIconUpdate;

 private:
  void InitData();
  void AddToDeposit(int coins);
  void ReportReachedAmount() const;
  void Settle(const WithdrawAnswer& answer, const PiggBankKeys& amount);
};

}  // namespace simmer
