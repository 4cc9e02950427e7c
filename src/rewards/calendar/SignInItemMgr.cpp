/*
 * Works out today's cell once at construction, then turns a tap sent through ClickIndex into a
 * saved sign-in and signals the cells.
 */
#include "rewards/calendar/SignInItemMgr.h"

#include "bridge/clock/GameClock.h"
#include "foundation/IDebug.h"

namespace simmer {

void SignInItemMgr::mInit() {
  const auto today = mSignin.GetSignInfo_order();
  TodaySignIndex = today.SigninIndex;
  TodayIsHadSign.Set(today.IsHadSingin);
  IDebug::Log(fmt::format("签到信息:第{}天,是否签到:{}", TodaySignIndex, today.IsHadSingin));
  ClickIndex.Subscribe(*this, [this](int day) { OnCellTapped(day); });
}

void SignInItemMgr::OnCellTapped(int day) {
  // Zero stands for no tap yet.
  if (day == 0) return;
  if (day < TodaySignIndex || TodayIsHadSign.Get())
    return IDebug::LogError(fmt::format("{}当前按钮已经签到", day));
  IDebug::LogError(fmt::format("{}本日没有签到->自动签到", day));
  mSignin.AddSignIn(GameClock::NowTime());
  // Set before IsShowSignReward, so the cells already show today as signed when the reward hook
  // runs.
  TodayIsHadSign.Set(true);
  UpdateSignItem.Set(UpdateSignItem.Get() + 1);
  IsShowSignReward.Set(true);
}

}  // namespace simmer
