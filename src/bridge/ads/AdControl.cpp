/*
 * Turns the game's advertisement and statistics requests into calls on AndroidControl, which holds
 * the actions until the host answers. The isShowAd switch is checked here before advertisement
 * calls go out. Interstitials with a frequency rule take two steps: the host is first asked for
 * the placement's parameters, then Judge applies a rule to them, and the result decides between
 * showing the advertisement and running the caller's action directly.
 */
#include "bridge/ads/AdControl.h"

#include "bridge/Bridge.h"
#include "bridge/ads/AndroidControl.h"
#include "bridge/analytics/UMCheck.h"
#include "engine/data/Numbers.h"
#include "engine/data/Strings.h"
#include "foundation/IDebug.h"
#include "foundation/util/ActiveExtension.h"

namespace simmer {

namespace {

AndroidControl& Android() { return AndroidControl::Instance(); }

// Reads the host's text as two numbers parted by '#': "10#3" passes 10 and 3 to the rule. Fewer
// than two pieces, or a piece that is no number, gives an empty result, which the caller treats as
// not due.
std::optional<bool> Judge(const std::string& parameters, const auto& rule) {
  const auto pieces = Split(parameters, '#');
  if (pieces.size() < 2) return std::nullopt;
  const auto first = ParseInt(pieces[0]), second = ParseInt(pieces[1]);
  return first && second ? rule(*first, *second) : std::nullopt;
}

std::optional<bool> IsDueByUse(int closes, int targetMinutes, int targetCloses) {
  const double minutes = GameLinks::Instance().onlineMinutes();
  Log("当前目标在线时长{}\n当前目标弹出次数{}", targetMinutes, targetCloses);
  Log("当前在线时长{}\n当前关闭界面次数{}", Shortest(minutes), closes);
  // Both limits are inclusive and both must be met. With "10#3", 12.5 minutes online and 3 closes
  // are due, while 2 closes are not.
  return minutes >= targetMinutes && closes >= targetCloses;
}

std::optional<bool> IsDueByLevel(int startLevel, int everyLevel) {
  // Counts levels from 1 at the start level. With "5#3", level 5 gives 1 and is not due; levels 7
  // and 10 give 3 and 6 and are. The 64-bit type keeps extreme host numbers from overflowing the
  // subtraction.
  const std::int64_t r = std::int64_t{GameLinks::Instance().playingLevel()} - startLevel + 1;
  Log("startLevel{}\neveryLevel{}\nr{}", startLevel, everyLevel, r);
  // A zero interval has to be caught before the remainder below, which would divide by it.
  if (everyLevel == 0) return std::nullopt;
  return r >= 0 && r % everyLevel == 0;
}

}  // namespace

void AdControl::ShowRwAd(const Placement& placement, Callback complete, Callback close, Callback fail) {
  IDebug::Log("广告:视频:" + placement.id);
  // With advertisements off the reward is paid at once, without the asker check that ForItsAsker
  // adds for an answer that comes later.
  if (!isShowAd) return RunAction(complete);
  Android().CallAndroidFunc("showRwAd", placement.id, placement.ForItsAsker(std::move(complete)),
                            std::move(close), std::move(fail));
}

void AdControl::SendEvent(Text id) {
  Android().CallUmengOnEvent(id);
  UMCheck::SaveUmeng(id);
}

void AdControl::SendEvent(Text id, Text value) {
  Android().CallUmengOnEvent(id, value);
  UMCheck::SaveUmeng(id, value);
}

void AdControl::GetAdIntDynamicParams(Callback2 succ) {
  Android().CallAndroidDynamicParams("GetDynamicInfo", succ);
}
void AdControl::GetAdIntDynamicParams2(Callback2 succ) {
  Android().CallAndroidDynamicParams("GetDynamicInfo2", succ);
}
// The answer uses the same slot as GetAdIntExtraParams, so the later of two open requests replaces
// the action of the earlier.
void AdControl::GetAndroidID(Callback2 complete) { Android().CallAndroidFunc("GetAndroidId", "", complete); }

void AdControl::ShowIntAd(Text id, Callback succ, Callback fail) {
  if (!isShowAd) return RunAction(succ);
  Log("广告:播放插屏：{}", id);
  Android().CallAndroidFunc("showIntAd", id, std::move(succ), std::move(fail));
}

void AdControl::ShowMessageAd(Text id, int x, int y, Callback succ) {
  if (!isShowAd) return RunAction(succ);
  Android().CallAndroidFunc("showMessageAd", id, x, y);
}

void AdControl::SetMessageAdWithDP(int x, int y) {
  if (isShowAd) Android().CallAndroidFunc("setMessageAdSizeDP", x, y);
}

void AdControl::SendIfShowing(Text method) {
  if (isShowAd) Android().CallAndroidFunc(method);
}

void AdControl::HideMessageAd() { SendIfShowing("hideMessageAd"); }
void AdControl::ShowSplash() { SendIfShowing("showSplash"); }
void AdControl::ShowOpenOrInstallAppDialog() { SendIfShowing("showOpenOrInstallAppDialog"); }
void AdControl::ShowBanner() { SendIfShowing("showBanner"); }
void AdControl::HideBanner() { SendIfShowing("hideBanner"); }
void AdControl::ShowProtocol() { SendIfShowing("showProtocol"); }
void AdControl::ShowUser() { SendIfShowing("showUser"); }

void AdControl::UMStatistics(Text id, Text num) {
  if (isShowAd) Android().CallAndroidOnEvent("UMOnEvent", id, num);
}

void AdControl::GetServerMessage(Text poisitonName, Callback succ, Callback fail) {
  // With advertisements off neither action runs, so Parameter and VedioParameter then end without
  // running theirs.
  if (isShowAd) Android().CallGetMessage("GetExtraParams", poisitonName, std::move(succ), std::move(fail));
}

void AdControl::Parameter(Text str, int OpenNums, Callback succ) {
  // The close count is bound now; the host's two numbers fill the remaining arguments when the
  // answer arrives.
  ShowIntAdByRule(str, std::bind_front(IsDueByUse, OpenNums), std::move(succ));
}

void AdControl::VedioParameter(Text str, int, Callback succ) {
  ShowIntAdByRule(str, IsDueByLevel, std::move(succ));
}

void AdControl::ShowIntAdByRule(Text id, Rule isDue, Callback succ) {
  // The id and the action are captured by value, because the host's answer can come after this
  // call has returned.
  const auto show = [this, id, succ] { ShowIntAd(id, succ); };
  const auto judge = [isDue, show, succ] {
    const auto due = Judge(Android().serverMessage, isDue);
    if (!due) Log("胜利插屏异常");
    // An interstitial that is not due still runs the caller's action, so the flow behind it goes
    // on.
    due.value_or(false) ? show() : RunAction(succ);
  };
  // When the parameters can't be had, the failure action is `show`: the interstitial is then
  // requested without a rule.
  GetServerMessage(id, judge, show);
}

void AdControl::CallShake() { Android().CallAndroidFunc("vibrate"); }
void AdControl::GetAdIntExtraParams(Text id, Callback2 succ) {
  Android().CallAndroidExtraParams("GetExtraParams", id, succ);
}
void AdControl::GetConfigParams(Callback2 succ) {
  // This and GetConfigUrlParams store their action in one slot, so a newer request of either kind
  // replaces the waiting one.
  Android().CallAndroidConfigParams("GetDynamicConfig", succ);
}
void AdControl::GetConfigUrlParams(Callback2 succ, Callback fail) {
  Android().CallConfigUrlParams("GetDynamicUrl", succ, fail);
}
void AdControl::Quit() { Android().CallAndroidFunc("quit"); }
void AdControl::MySendEvent(Text levelID, int type, int completeTime) {
  Android().CallMyOnEvent(levelID, type, completeTime);
}
void AdControl::RYGameTime(std::int64_t time) { Android().CallRYTime(time); }
void AdControl::MyOnLogin() { Android().CallOnLogin(); }

}  // namespace simmer
