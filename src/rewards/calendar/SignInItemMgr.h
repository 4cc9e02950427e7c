#pragma once

#include "engine/time/Observable.h"
#include "foundation/Singlton.h"
#include "rewards/calendar/SignIn.h"

namespace simmer {

/// The restaurant's sign-in: seven stamps, at most one a day. Today's cell is worked out once in a run.
class SignInItemMgr : public Singlton<SignInItemMgr> {
 public:
  static constexpr int kDays = 7;

  SignInItemMgr() { mInit(); }
  void Init() {}

  /// The cell that was tapped; today's signs in.
  Observable<int> ClickIndex;
  /// Goes up with each sign-in.
  Observable<int> UpdateSignItem;
  Observable<bool> TodayIsHadSign;
  /// A sign-in has happened in this run.
  Observable<bool> IsShowSignReward;
  int TodaySignIndex = 0;
  Tool::Utils::Sign::SignIn mSignin{true, kDays};

 private:
  void mInit();
  void OnCellTapped(int day);
};

}  // namespace simmer
