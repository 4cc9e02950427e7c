/*
 * Decides whether the older layer's advertisements may show at this moment, and passes the
 * permitted ones to AdControl. Splash depends on a saved first-run flag, banners on tutorial
 * progress and the feed on whether a level is running. Hiding is passed on without conditions. The
 * frequency of interstitials is left to AdControl's rules.
 */
#include "bridge/ads/GameADControl.h"

#include "bridge/Bridge.h"
#include "bridge/ads/AdControl.h"
#include "bridge/analytics/UmengDisMgr.h"
#include "engine/AppServices.h"
#include "foundation/IDebug.h"

namespace simmer {

namespace {

constexpr std::string_view kSaveKey = "GameADControl";
constexpr int kLastGuideStep = 110;
constexpr int kHostChoosesPlace = -1;

}  // namespace

GameADControl::GameADControl() : data_(Saves().LoadOr<Data>(kSaveKey)) { SaveData(); }

void GameADControl::SaveData() const { Saves().Save(kSaveKey, data_); }

void GameADControl::ShowSplash() {
  // The exchange reads the flag and clears it in one step. The first call finds it true, saves and
  // leaves; without that save the next start would skip its splash again.
  if (std::exchange(data_.IsFristEnterGame, false)) return SaveData();
  Log("广告:开屏");
  AdControl::Instance().ShowSplash();
}

void GameADControl::EnableAD() { AdControl::Instance().ShowIntAd("game_awaken"); }
void GameADControl::Exit() { AdControl::Instance().ShowIntAd("exit_game"); }

void GameADControl::EnableRed() {
  UmengDisMgr::Instance().CountOnNumber("awaken_hb_show");
  GameLinks::Instance().showRedEnvelope("game_awaken_video",
                                        [] { UmengDisMgr::Instance().CountOnNumber("awaken_hb_get"); });
}

void GameADControl::Banner(bool isShow) {
  if (!isShow) return AdControl::Instance().HideBanner();
  // Until the tutorial link is filled in it answers false, so no banner shows before then either.
  if (!GameLinks::Instance().isGuideComplete(kLastGuideStep)) return;
  IDebug::Log("广告:显示banner");
  AdControl::Instance().ShowBanner();
}

void GameADControl::ShowMsg(bool isShow) {
  if (!isShow) {
    AdControl::Instance().HideMessageAd();
    Log("广告:隐藏信息流");
  } else if (!GameLinks::Instance().isLevelRunning()) {
    AdControl::Instance().ShowMessageAd("msg", kHostChoosesPlace, kHostChoosesPlace);
    Log("广告:展示信息流");
  }
}

void GameADControl::ShowIntAd(const std::string& id, int showNums, Callback succ) {
  IDebug::Log(fmt::format("广告:图片插屏:{}页面关闭次数{}", id, showNums));
  // The close count is compared with the host's limit, and `succ` also runs when the interstitial
  // is not due.
  AdControl::Instance().Parameter(id, showNums, std::move(succ));
}

void GameADControl::VedioIntAd(const std::string& id, int showNums, Callback succ) {
  IDebug::Log("广告:视频插屏:" + id);
  // The count has no effect here, since VedioParameter judges by the level being played.
  AdControl::Instance().VedioParameter(id, showNums, std::move(succ));
}

}  // namespace simmer
