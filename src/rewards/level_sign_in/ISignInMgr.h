#pragma once

#include "engine/core/Fields.h"
#include "engine/data/DateTime.h"

namespace simmer {

struct SignInData {
  bool TodayIsSignin = false;
  DateTime LastSigninTime;
  int SignInDays = 1;  ///< The day that is due, or was signed today.
  SIMMER_FIELDS(TodayIsSignin, LastSigninTime, SignInDays)
};

/// A saved count of signed days.
class ISignInMgr {
 public:
  virtual ~ISignInMgr() = default;

  /// Moves on to the next day once the signed one is over, and saves. Missed days change nothing.
  virtual void LoadData() = 0;
  virtual void SaveData() const = 0;
  virtual std::string_view LocalDataKey() const = 0;
  /// Empty until LoadData.
  virtual std::optional<SignInData>& GetData() = 0;
  /// Does not save.
  virtual void TodaySign() = 0;
  virtual bool SignIsAllComplete() const = 0;
};

}  // namespace simmer
