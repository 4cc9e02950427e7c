/*
 * Pins down the messages between the game and its Android host in both directions. The first test
 * sends each listed request and compares the recorded method and arguments with the expected call;
 * the second registers callbacks, then delivers answers by method name and checks which callback
 * hears them. The last launches with the desktop host, where requests get their results with no
 * answer delivered. Callbacks write to the shared list of heard notes, which the answer test
 * empties after each row so that rows don't mix.
 */
#include "bridge/ads/AdControl.h"
#include "bridge/ads/AndroidControl.h"
#include "bridge/ads/GameADControl.h"
#include "bridge/ads/ModelAdControl.h"
#include "bridge/host/AndroidApiExtension.h"
#include "bridge/host/ModelAndroidCallEvent.h"
#include "bridge/wechat/WeChatContral.h"
#include "bridge/wechat/WeChat_AndroidHelps.h"
#include "bridge/wechat/Wechat.h"
#include "support/ServicesTest.h"

namespace simmer {

using HostCallsTest = ServicesTest;

TEST_F(HostCallsTest, EveryMethodIsSentWithItsExactArguments) {
  auto& older = AdControl::Instance();
  auto& newer = ModelAdControl::Instance();
  auto& wechat = WeChatContral::Instance();
  // Argument types count as well as values, hence the explicit 64-bit integers. An empty text
  // mostly drops the argument, as in UMStatistics("a", ""), which sends only "a", but
  // GetServerMessage still sends its empty key. The row that sets a 1080 by 2160 screen turns the
  // 60 of showMessageAd into 0, and that screen stays for the rows after it, so their order
  // matters.
  const std::pair<Action, ScriptedHost::RecordedCall> cases[] = {
      {[&] { newer.ShowVideoAd(Placement::Unowned("cj_again"), {}); }, {"showRwAd", {"cj_again"}}},
      {[&] { newer.ShowBanner("banner"); }, {"ShowBanner", {"banner"}}},
      {[&] { newer.HideBanner(); }, {"hideBanner"}},
      {[&] { newer.ShowMessage("msg"); }, {"showMessageAd", {"msg", 60, 0}}},
      {[&] { app->screen = {1080, 2160}, newer.ShowMessage("msg"); }, {"showMessageAd", {"msg", 0, 0}}},
      {[&] { newer.HideMessage(); }, {"hideMessageAd"}},
      {[&] { newer.VideoIsReady(); }, {"VideoIsReady"}},
      {[&] { older.ShowRwAd(Placement::Unowned("gj_video")); }, {"showRwAd", {"gj_video"}}},
      {[&] { older.ShowRwAd(Placement::Unowned("")); }, {"showRwAd"}},
      {[&] { older.GetAdIntDynamicParams({}); }, {"GetDynamicInfo"}},
      {[&] { older.GetAdIntDynamicParams2({}); }, {"GetDynamicInfo2"}},
      {[&] { older.GetAndroidID({}); }, {"GetAndroidId"}},
      {[&] { older.SetMessageAdWithDP(3, 4); }, {"setMessageAdSizeDP", {3, 4}}},
      {[&] { older.ShowSplash(); }, {"showSplash"}},
      {[&] { older.ShowOpenOrInstallAppDialog(); }, {"showOpenOrInstallAppDialog"}},
      {[&] { older.ShowBanner(); }, {"showBanner"}},
      {[&] { older.ShowProtocol(); }, {"showProtocol"}},
      {[&] { older.ShowUser(); }, {"showUser"}},
      {[&] { older.ShowMessageAd("", 1, 2); }, {"showMessageAd"}},
      {[&] { older.ShowMessageAd("msg", 1, 2); }, {"showMessageAd", {"msg", 1, 2}}},
      {[&] { older.HideMessageAd(); }, {"hideMessageAd"}},
      {[&] { older.HideBanner(); }, {"hideBanner"}},
      {[&] { older.ShowIntAd("half"); }, {"showIntAd", {"half"}}},
      {[&] { older.UMStatistics("a", ""); }, {"UMOnEvent", {"a"}}},
      {[&] { older.UMStatistics("a", "2"); }, {"UMOnEvent", {"a", "2"}}},
      {[&] { older.CallShake(); }, {"vibrate"}},
      {[&] { older.GetAdIntExtraParams("k", {}); }, {"GetExtraParams", {"k"}}},
      {[&] { older.GetServerMessage("", {}, {}); }, {"GetExtraParams", {""}}},
      {[&] { older.GetConfigParams({}); }, {"GetDynamicConfig"}},
      {[&] { older.GetConfigUrlParams({}, {}); }, {"GetDynamicUrl"}},
      {[&] { older.Quit(); }, {"quit"}},
      {[&] { older.MySendEvent("7", 2, 30); }, {"myOnEvent", {"7", 2, 30}}},
      {[&] { older.RYGameTime(5); }, {"ryGameTime", {std::int64_t{5}}}},
      {[&] { older.MyOnLogin(); }, {"myLogin"}},
      {[] { GameADControl::Instance().Exit(); }, {"showIntAd", {"exit_game"}}},
      {[] { GameADControl::Instance().ShowMsg(true); }, {"showMessageAd", {"msg", -1, -1}}},
      {[] { AndroidControl::Instance().PlayShock(40); }, {"StartShock", {std::vector<std::int64_t>{40}, -1}}},
      {[] { AndroidControl::Instance().CallAndroidEndMissionFunc("levelEnd", "3", true, "moves"); },
       {"levelEnd", {"3", true, "moves"}}},
      {[] { AndroidApiExtension::Shake(40); }, {"Vibrate", {40}}},
      {[] { AndroidApiExtension::MakeToast("hi"); }, {"showSystemToast", {"hi", 1}}},
      {[&] { wechat.AnonymousLogin({}); }, {"anonymousLogin"}},
      {[&] { wechat.PushCoins("day7", 1.5f, 3, {}); }, {"hbCoin", {"day7", 1.5f, 3}}},
      {[&] { wechat.GetUserData({}, {}); }, {"GetWexinName_Url"}},
      {[&] { wechat.GetGameInfo({}, {}); }, {"getGameInfo"}},
      {[&] { wechat.Share({}, {}); }, {"weixinShare1"}},
      {[] { Wechat::Instance().CountLogic(); }, {"TiXian_Login"}},
      {[] { Wechat::Instance().CountLevel("7", 1, 9); }, {"TiXian_LevelInfo", {"7", 1, 9}}},
      {[] { Wechat::Instance().CountEvent("task", {{Wechat::playerLv, "2"}, {Wechat::TaskID, "9"}}); },
       {"TiXian_CountEvent", {"task", "expand1", "2", "expand6", "9"}}},
  };
  for (const auto& [send, call] : cases) {
    send();
    // The whole list is compared, so a second call sent along with the right one fails the row
    // too.
    EXPECT_TRUE(host.calls == std::vector{call}) << call.method << " went as " << host.TakeCalls();
    // Cleared before the answer below: a call set off by that answer or by the wait would be
    // counted against the next row.
    host.calls.clear();
    // A WeChat request has the line until it is answered.
    Answer(WeChatReceiver::kName, WeChatReceiver::kFailureMethod);
    // An answer's repeat may still arrive within this gap, and the line takes no new request until
    // it is over. Without the wait, the next WeChat row would not go out at once.
    Wait(WeChat_AndroidHelps::kRepeatSeconds);
  }
}

TEST_F(HostCallsTest, EveryAnswerReachesItsAction) {
  auto& android = AndroidControl::Instance();
  // The answer to GetAndroidID comes back through IntAdExtraParamsCallback, the same message that
  // carries interstitial parameters, so the "a1" row reaches this note.
  AdControl::Instance().GetAndroidID(Note("id "));
  AdControl::Instance().GetAdIntDynamicParams(Note("dynamic "));
  AdControl::Instance().GetConfigUrlParams(Note("config "), Note("no config"));
  // One request carries three callbacks. AdErrorCallback and AdCloseCallback run theirs without
  // settling the request, which is why the "1" in the last row must still pay; that row has to
  // stay last.
  AdControl::Instance().ShowRwAd(Placement::Unowned("v"), Note("paid"), Note("closed"), Note("error"));
  // Skip and ready belong to no request: their callbacks are set directly on AndroidControl and
  // stay until replaced.
  android.AdSkipCallback = Note("skipped");
  android.AdReadyCallback = Note("ready");
  GameLinks::Instance().videoShown.Subscribe(*app, Note("video shown"));
  GameLinks::Instance().videoClosed.Subscribe(*app, Note("video closed"));

  const std::tuple<const char*, const char*, Texts> cases[] = {
      {"IntAdExtraParamsCallback", "a1", {"id a1"}},
      {"DynamicInfoCallback", "1:2:3", {"dynamic 1:2:3"}},
      {"ConfigInfoCallback", "c", {"config c"}},
      {"NoConfigCallback", "", {"no config"}},
      {"AdSkipCallback", "", {"skipped"}},
      {"AdErrorCallback", "", {"error"}},
      {"AdCloseCallback", "", {"closed"}},
      {"AdReadyCallback", "", {"ready"}},
      {"AdVideoMessage", "show", {"video shown"}},
      {"AdVideoMessage", "close", {"video closed"}},
      {"AdVideoMessage", "", {}},
      {"AdIntCompleteCallback", "close", {}},
      {"AdIntCloseCallback", "", {}},
      {"NoSuchMethod", "1", {}},
      {"AdCompleteCallback", "1", {"paid"}},
  };
  for (const auto& [method, text, expected] : cases) {
    Answer("AndroidHelper", method, text);
    // An empty expectation means that the message must pass without effect, as with an unknown
    // method, a blank AdVideoMessage, or the close of an interstitial that was never requested.
    EXPECT_EQ(TakeHeard(), expected) << method;
  }
}

TEST_F(HostCallsTest, OnTheDesktopNothingWaits) {
  Launch(&desktop);
  auto& wechat = WeChatContral::Instance();
  // History records arrive through this event and not through a callback of GetHistory, so the key
  // is noted here to give that call a trace in the list.
  wechat.OnAddWithdraw.Subscribe(*app, [&](auto key, auto, float, int) { heard.push_back(key); });

  AdControl::Instance().ShowRwAd(Placement::Unowned("food_video"), Note("older"));
  ModelAdControl::Instance().ShowVideoAd(Placement::Unowned("cj_again"), Note("newer"));
  AdControl::Instance().VedioParameter("half", 0, Note("interstitial"));
  AdControl::Instance().GetAdIntDynamicParams(Note(""));
  ModelAndroidCallEvent::GetExtraParams("tx_video", Note("needs video "));
  wechat.AnonymousLogin([&](auto id) { heard.push_back(id.value()); });
  wechat.Withdraw("day7", Note("withdrawn "));
  wechat.GetHistory();
  wechat.Login({});

  // No answer is delivered and no time passes before this check, so each callback ran within its
  // own call and the list follows the order of the calls. The withdrawal is settled with "1"
  // although Login comes only later. The last entry is the key of the record that GetHistory
  // reported.
  EXPECT_EQ(heard, (Texts{"older", "newer", "interstitial", "0:10:10", "needs video 0", "vxq", "withdrawn 1",
                          "dayOne03"}));
  // Login was given no callback, so the stored user id is the evidence that it finished.
  EXPECT_EQ(wechat.userId, "123456000");
  EXPECT_TRUE(ModelAdControl::Instance().IsCanCall);
}

}  // namespace simmer
