#pragma once

#include "engine/core/Fields.h"
#include "rewards/calendar/ISignIn.h"

namespace simmer::Tool::Utils::Sign {

struct SignInfoData {
  bool IsSetedStartTime = false;
  DateTime StartTime;
  OrderedMap<DateTime, bool> mDic_Signin_state;
  SIMMER_FIELDS(IsSetedStartTime, StartTime, mDic_Signin_state)
};

/// The calendar over the saved sign-in dates, which all instances share.
class SignIn : public ISignIn {
 public:
  static constexpr const char* LocalKeyBase = "VXQ_PUBLICK_GAME_";
  static std::string GetLocakKey(const std::string& key) { return LocalKeyBase + key; }

  SignIn(bool isLoop, int orderDistance);
  void SaveData() const;
  void AddSignIn(DateTime date);
  /// The days of the current cycle, other than today, that are not signed.
  std::vector<int> GetNoSignIndex(DateTime start, DateTime today,
                                  const OrderedMap<DateTime, bool>& signedDays) const;

  bool IsEndSignIn(SignInType type) const override;
  void StartSignIn() override;
  void ReStartSignIn() override;
  SignInfo GetSignInfo_order() const override;
  SignInfo GetSignInfo_Skip(std::vector<int>& noSignIndex) const override;
  OrderedMap<int, bool> GetSignInfo_Month(int& today) const override;
  void Retroactive(DateTime date) override;

 private:
  static SignInfoData& LoadData();
  int CycleLength() const { return std::max(OrderDistance, 1); }
  /// Which day of a cycle the nth day is; both count from 1.
  int DayOfCycle(int nth) const;

  SignInfoData& mSignInfoData = LoadData();
};

}  // namespace simmer::Tool::Utils::Sign
