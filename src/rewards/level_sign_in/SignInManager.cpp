/*
 * Keeps the level mode's sign-in record, loading it, moving it on to the next day and saving it.
 * Until LoadData has run, saving and signing do nothing.
 */
#include "rewards/level_sign_in/SignInManager.h"

#include "bridge/clock/GameClock.h"
#include "config/GameTableExtension.h"
#include "engine/AppServices.h"
#include "foundation/time/TimeExtension.h"
#include "rewards/level_sign_in/pebblor_signin.h"

namespace simmer {

void SignInManager::LoadData() {
  const DateTime now = GameClock::NowTime();
  // A first record starts on day 1, unsigned and dated yesterday.
  data_ = Saves().Load<SignInData>(LocalDataKey()).value_or(SignInData{.LastSigninTime = now.AddDays(-1)});
  // Day 3 signed yesterday becomes day 4, unsigned. An unsigned day stays due however long the
  // player was away.
  if (data_->TodayIsSignin && !TimeExtension::IsSameDay(data_->LastSigninTime, now)) {
    data_->TodayIsSignin = false;
    ++data_->SignInDays;
  }
  SaveData();
}

void SignInManager::SaveData() const {
  if (data_) Saves().Save(LocalDataKey(), *data_);
}

void SignInManager::TodaySign() {
  if (!data_) return;
  data_->TodayIsSignin = true;
  data_->LastSigninTime = GameClock::NowTime();
}

bool SignInManager::SignIsAllComplete() const {
  // Complete once the due day has no row: with days 1 to 7 in the table, that is at day 8, so not
  // yet on the day the seventh is signed.
  return data_ && !Tables().Get<pebblor_signin>(data_->SignInDays);
}

}  // namespace simmer
