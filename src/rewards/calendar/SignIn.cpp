/*
 * Derives today's place in a sign-in cycle from a saved map of signed dates. The instances refer
 * to one SharedRecord held by the current App, so a date signed through one calendar counts in the
 * others too, whatever their cycle lengths. AddSignIn writes and saves a date; the GetSignInfo
 * methods only read.
 */
#include "rewards/calendar/SignIn.h"

#include "bridge/clock/GameClock.h"
#include "engine/App.h"
#include "engine/AppServices.h"
#include "engine/core/Log.h"
#include "foundation/time/TimeExtension.h"

namespace simmer::Tool::Utils::Sign {
namespace {

std::string SaveKey() { return SignIn::GetLocakKey("SigninInfo"); }
DateTime Today() { return GameClock::NowTime().Date(); }

struct SharedRecord {
  SignInfoData data = Saves().LoadOr<SignInfoData>(SaveKey());
};

}  // namespace

SignIn::SignIn(bool isLoop, int orderDistance) {
  IsLoop = isLoop;
  OrderDistance = orderDistance;
}

SignInfoData& SignIn::LoadData() { return App::Current().Get<SharedRecord>().data; }

void SignIn::SaveData() const { Saves().Save(SaveKey(), mSignInfoData); }

void SignIn::StartSignIn() {
  if (mSignInfoData.IsSetedStartTime) return WriteLog("已经设置过签到初始时间,如果需要更改,ReStartSignIn()");
  mSignInfoData.IsSetedStartTime = true;
  ReStartSignIn();
}

void SignIn::ReStartSignIn() { mSignInfoData.StartTime = Today(); }

void SignIn::AddSignIn(DateTime date) {
  // The time of day is dropped because lookups use plain dates; signing the same day again leaves
  // the count unchanged.
  mSignInfoData.mDic_Signin_state.Set(date.Date(), true);
  SaveData();
}

void SignIn::Retroactive(DateTime date) {
  // Today starts at midnight, so any time today is refused as well.
  if (date >= Today()) return WriteLog("补签失败:补签日期大于当前日期");
  AddSignIn(date);
}

// In a cycle of seven, 7 stays 7, 8 becomes 1, and 0 or less counts as 1.
int SignIn::DayOfCycle(int nth) const { return (std::max(nth, 1) - 1) % CycleLength() + 1; }

SignInfo SignIn::GetSignInfo_order() const {
  const int signedDays = mSignInfoData.mDic_Signin_state.Count();
  const bool complete = signedDays >= CycleLength();
  // With IsLoop set, a full cycle of signed dates ends the calendar, which from then on reports
  // its last day as signed.
  if (IsLoop && complete) return {CycleLength(), true, true};
  if (mSignInfoData.mDic_Signin_state.ValueOr(Today())) return {DayOfCycle(signedDays), true, complete};
  // With three dates signed, today is day 3 if it is one of them and day 4 if not.
  return {Today() == mSignInfoData.StartTime ? 1 : DayOfCycle(signedDays + 1), false, complete};
}

SignInfo SignIn::GetSignInfo_Skip(std::vector<int>& noSignIndex) const {
  const auto& signedDays = mSignInfoData.mDic_Signin_state;
  const int passed = (Today() - mSignInfoData.StartTime).Days();
  noSignIndex = GetNoSignIndex(mSignInfoData.StartTime, Today(), signedDays);
  // A start three days ago makes today day 4, whether or not the days between were signed.
  return {DayOfCycle(passed + 1), signedDays.ValueOr(Today()), passed >= CycleLength()};
}

std::vector<int> SignIn::GetNoSignIndex(DateTime start, DateTime today,
                                        const OrderedMap<DateTime, bool>& signedDays) const {
  const int cycles = ((today - start).Days() + 1) / CycleLength();
  std::vector<int> unsignedDays;
  for (int day = 1; day <= CycleLength(); ++day) {
    const DateTime date = start.AddDays(cycles * CycleLength() + day - 1);
    if (date != today && !signedDays.ValueOr(date)) unsignedDays.push_back(day);
  }
  return unsignedDays;
}

OrderedMap<int, bool> SignIn::GetSignInfo_Month(int& today) const {
  const DateTime now = Today();
  today = now.Day();
  OrderedMap<int, bool> month;
  for (int day = 1; day <= TimeExtension::GetMonthDays(now); ++day) {
    // Days still to come have no entry and read as unsigned.
    month.Set(day, mSignInfoData.mDic_Signin_state.ValueOr({now.Year(), now.Month(), day}));
  }
  return month;
}

bool SignIn::IsEndSignIn(SignInType type) const {
  if (!IsLoop || type == SignInType::Month) return false;
  std::vector<int> unsignedDays;
  return (type == SignInType::Order ? GetSignInfo_order() : GetSignInfo_Skip(unsignedDays))
      .IsCompleteOnceLoop;
}

}  // namespace simmer::Tool::Utils::Sign
