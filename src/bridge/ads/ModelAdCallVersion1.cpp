/*
 * Shows advertisements by placement name through direct host calls, with answers coming back
 * through the slots of ModelAndroidCallEvent. A video fills its slot before the call goes out and
 * is settled by the first answer that counts. An interstitial passes several gates: the switch,
 * the scene, the installation's first request, and then the placement's frequency rule. That rule
 * is asked from the host when the placement is not yet in `rules_`, and is reused from there
 * afterwards.
 */
#include "bridge/ads/ModelAdCallVersion1.h"

#include "bridge/Bridge.h"
#include "bridge/PBGameDataMgr.h"
#include "bridge/host/AndroidApiExtension.h"
#include "bridge/host/ModelAndroidCallEvent.h"
#include "engine/AppServices.h"
#include "engine/core/Log.h"
#include "engine/data/Numbers.h"
#include "engine/data/Strings.h"
#include "engine/scene/Stage.h"
#include "foundation/util/ActiveExtension.h"

namespace simmer {

namespace {

constexpr auto Send = AndroidApiExtension::CallAndroidFunc;

constexpr std::string_view kRequestCountKey = "initSkips";
constexpr float kWideScreenRatio = 0.5f;
constexpr int kFeedInsetOnWideScreens = 60;

/// Counts the request, and tells whether it is the installation's first.
bool CountInterstitialRequest() {
  // The count is saved, so the skip happens once per installation: a stored 0 gives true and
  // becomes 1, and later calls give false.
  const int earlier = Prefs().GetInt(kRequestCountKey);
  Prefs().SetInt(kRequestCountKey, earlier + 1);
  return earlier < 1;
}

void SettleVideo(const std::string& answer, const Callback& succcall, const Callback& faildcall) {
  Log("视频接收回调:{}", answer);
  const bool is_broken = answer == "Error" || answer == "fail";
  // Any other answer is ignored and leaves the slot waiting for the real result.
  if (!is_broken && answer != "0" && answer != "1") return;

  // Emptied before the actions run, so that one which requests another video does not lose its new
  // slot.
  ModelAndroidCallEvent::Instance().VideoCallMsg = nullptr;
  if (is_broken) GameLinks::Instance().showToast("视频加载失败");
  // A video that was not watched to the end ("0") runs the failure action without the toast, which
  // is kept for loading errors.
  if (answer != "1") return RunAction(faildcall);
  if (!succcall) return;
  GameLinks::Instance().countCompletedVideo();
  succcall();
}

}  // namespace

void ModelAdCallVersion1::ShowSplash(const std::string& id) {
  PBGameDataMgr& flags = PBGameDataMgr::Instance();
  // Despite its name, the flag is true once the first request has passed. It is saved at once, so
  // the next start goes on to the host.
  if (flags.GetData().IsFristShowSplash) return Send("showSplashAd", {id});
  flags.GetData().IsFristShowSplash = true;
  flags.SaveData();
}

void ModelAdCallVersion1::ShowBanner(const std::string& id) { Send("ShowBanner", {id}); }
void ModelAdCallVersion1::HideBanner() { Send("hideBanner", {}); }
void ModelAdCallVersion1::HideMessage() { Send("hideMessageAd", {}); }
void ModelAdCallVersion1::VideoIsReady() { Send("VideoIsReady", {}); }

void ModelAdCallVersion1::ShowMessage(const std::string& id) {
  // A screen of 1080 by 1920 has a ratio of 0.5625 and gets the inset; one of 1080 by 2400 has
  // 0.45 and gets none.
  const bool is_wide = ScreenSize().x / ScreenSize().y > kWideScreenRatio;
  Send("showMessageAd", {id, is_wide ? kFeedInsetOnWideScreens : 0, 0});
}

void ModelAdCallVersion1::ShowVideoAd(const Placement& placement, Callback succcall, Callback faildcall) {
  ModelAndroidCallEvent::Instance().VideoCallMsg = [succcall = placement.ForItsAsker(std::move(succcall)),
                                                    faildcall](const std::string& answer) {
    SettleVideo(answer, succcall, faildcall);
  };
  GameLinks::Instance().skipNextAwaken();
  Send("showRwAd", {placement.id});
}

void ModelAdCallVersion1::ShowInitAd(const std::string& id, Callback oncomplete) {
  // These refusals come before the counting, so a blocked request does not use up the
  // installation's skipped one.
  if (!IsCanCall || id.empty() || Scenes().SceneName() == "EnterGame") return;
  Log("ShowInitAd:{}", id);
  if (CountInterstitialRequest()) return;

  Log("插屏:{}", id);
  if (rules_.contains(id)) return ShowIfRuleAllows(id, oncomplete);
  ModelAndroidCallEvent::GetExtraParams(id, [this, id, oncomplete](const std::string& answer) {
    // Another answer may have set the rule in the meantime, and learning it again would restart
    // its count.
    if (!rules_.contains(id)) LearnRule(id, answer);
    ShowIfRuleAllows(id, oncomplete);
  });
}

void ModelAdCallVersion1::LearnRule(const std::string& id, const std::string& answer) {
  Log("获取开关信息:{}---{}", id, answer);
  const auto pieces = Split(answer, '#');
  auto& rule = rules_[id];
  // A piece that is no number counts as 0. An answer without '#' leaves the entry empty, which
  // lets the placement show each time and still spares a second question.
  if (pieces.size() > 1) rule = InitKeyInfo{ParseInt(pieces[0]).value_or(0), ParseInt(pieces[1]).value_or(0)};
}

bool ModelAdCallVersion1::PassesRule(const std::string& id) {
  auto& rule = rules_[id];
  if (!rule) return true;
  Log("{}-{}", rule->Level, rule->ShowIndex);
  // Requests below the level are refused without being counted, since the increment is not
  // reached. With a MaxShow of 3, two requests are refused and the third shows and resets the
  // count.
  if (GameLinks::Instance().playingLevel() < rule->Level || ++rule->ShowIndex < rule->MaxShow) return false;
  rule->ShowIndex = 0;
  return true;
}

void ModelAdCallVersion1::ShowIfRuleAllows(const std::string& id, const Callback& oncomplete) {
  if (!PassesRule(id)) return;
  Log("显示插屏广告:{}", id);
  ModelAndroidCallEvent::Instance().InitCallMsg = [oncomplete](const std::string& answer) {
    // Other answers leave the action waiting; it runs when the host reports the close.
    if (answer == "close") RunAction(oncomplete);
  };
  Send("showIntAd", {id});
  GameLinks::Instance().skipNextAwaken();
}

}  // namespace simmer
