/*
 * Shows the player's progress in sign-in days and in today's videos, and starts the next video on
 * request. OnShow keeps the caller's action for the ads that follow. The figures are read from
 * RedWithdrawData only when UpdateUi runs, so it has to be called again after they change.
 */
#include "rewards/withdrawal/WDSiginUI.h"

#include "bridge/ads/AdControl.h"
#include "engine/data/Numbers.h"
#include "rewards/account/RedWithdrawData.h"

namespace simmer {

SIMMER_COMPONENT(WDSiginUI);

void WDSiginUI::Start() {
  AddOverrideListen(*btnClose, [this] { Hide(); });
  AddOverrideListen(*btnVideo, [this] { OnVideo(); });
}

void WDSiginUI::OnShow(float reward, Action video) {
  txtReward->SetText("{}元", Shortest(reward));
  videoEnd = std::move(video);
  UpdateUi();
  // Undoes an earlier ShowGet, which swaps these two parts.
  txtGet->SetActive(false);
  sigin->SetActive(true);
}

void WDSiginUI::UpdateUi() {
  const auto& account = RedWithdrawData::Instance();
  txtDay->SetText("需连续签到{}天", account.needSiginDay);
  txtVideo->SetText("看{}次视频，完成签到", account.daySiginVideo);
  txtDayPro->SetText("当前进度：<color=#ffeb7a>{}/{}</color>天", account.redData.withdrawSiginTimes,
                     account.needSiginDay);
  txtVideoPro->SetText("当前进度：<color=#9fff65>{}/{}</color>次", account.redDayData.todayWithdrawVideos,
                       account.daySiginVideo);
}

void WDSiginUI::ShowGet() {
  txtGet->SetActive(true);
  sigin->SetActive(false);
}

void WDSiginUI::OnVideo() {
  // With a quota of 3, a count of 2 still starts an ad and a count of 3 does not.
  if (RedWithdrawData::Instance().redDayData.todayWithdrawVideos >= RedWithdrawData::daySiginVideo) return;
  // The action is not moved out, so it is still there for the next video.
  AdControl::Instance().ShowRwAd({"hundred_twenty_video", StillOpen()}, videoEnd);
}

}  // namespace simmer
