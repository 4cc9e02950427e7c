/*
 * Keeps the player's WeChat name, picture, id and login state, and runs logins, withdrawals and
 * the history through Wechat, which reports back through the actions it is given. Init first
 * clears the server's coins; success leads to LoadPlayerState, which restores the stored user and
 * then asks whether the login still holds. Login and LoginAndWithdraw both end in FinishLogin,
 * which publishes and saves the user. A withdrawal goes out only when the line to the host is
 * free, and after a login if the player has none.
 */
#include "bridge/wechat/WeChatContral.h"

#include "bridge/Bridge.h"
#include "bridge/ads/ModelAdControl.h"
#include "bridge/host/AndroidApiExtension.h"
#include "bridge/wechat/WeChat_AndroidHelps.h"
#include "bridge/wechat/Wechat.h"
#include "engine/AppServices.h"
#include "engine/core/Log.h"
#include "engine/data/Numbers.h"
#include "foundation/util/ActiveExtension.h"

namespace simmer {

namespace {

using Text = const std::string&;

constexpr std::string_view kSaveKey = "GAME_WEIXINDATA";
constexpr std::string_view kLoginFailed = "登陆失败...";
/// A withdrawal tapped while the line to the host is busy: when the player may try again, at the latest.
constexpr std::string_view kBusyText = "微信尚未回复上一个请求，{}秒内可再次提现";

void AllowInterstitials(bool allowed) { ModelAdControl::Instance().SetADState(allowed); }

// What runs when WeChat stays silent: the caller's own notice if it gave one, or else the callback
// with an empty text, so that the caller is told either way.
Callback Unanswered(const Callback2& callback, const WeChatContral::WithdrawalNotices& notices) {
  if (notices.unanswered) return notices.unanswered;
  return [callback] { RunAction(callback, ""); };
}

/// Sends the payout request, straight after the login whose `loginAnswer` it follows if there was one.
void SendWithdrawal(Text key, const Callback2& callback, const WeChatContral::WithdrawalNotices& notices,
                    const std::optional<std::string>& loginAnswer = std::nullopt) {
  // The callback gets "1" for a payout, while a refusal hands on the text that came with it.
  const auto paid = [callback](Text text) {
    RunAction(callback, "1");
    Log("提现成功:{}", text);
    AllowInterstitials(false);
  };
  const auto refused = [callback](Text text) {
    Log("提现失败:{}", text);
    RunAction(callback, text);
    AllowInterstitials(false);
  };
  Wechat::Instance().Withdraw(key, paid, refused, Unanswered(callback, notices), loginAnswer);
  // This tells that the request has been handed to Wechat, not that it has been answered.
  RunAction(notices.sent);
}

void RefuseWhileBusy(int seconds, const Callback2& callback,
                     const WeChatContral::WithdrawalNotices& notices) {
  const std::string text = fmt::format(fmt::runtime(kBusyText), seconds);
  WriteLog(text);
  GameLinks::Instance().showToast(text);
  // A caller with a refused notice learns the seconds to wait; one without gets the same empty
  // text as after a failed login.
  notices.refused ? notices.refused(seconds) : RunAction(callback, "");
}

// One withdrawal from the history. DeliverHistory unpacks it by position, so the order of the
// fields matters there.
struct HistoryRecord {
  std::string key;
  std::string time;
  float rmb = 0;
  int status = 0;
};

/// The server writes its numbers with or without quotes.
std::optional<std::string> FieldText(const Json& entry, std::string_view name) {
  const Json* field = entry.Find(name);
  // Both forms end up as text, so 0.3 and "0.3" go through the same parsers afterwards. A missing
  // field or one of another type gives nullopt.
  if (field && field->IsString()) return field->AsString();
  if (field && field->IsNumber()) return Shortest(field->AsDouble());
  return std::nullopt;
}

/// All of the records or none, so that a bad history cannot clear the player's lists.
std::optional<std::vector<HistoryRecord>> ParseHistory(Text text) {
  const auto history = Json::Parse(text);
  const Json* data = history ? history->Find("data") : nullptr;
  // Broken JSON, a missing "data" and a "data" that is not a list all count as failure, whereas an
  // empty list is a valid history with no records.
  if (!data || !data->IsArray()) return std::nullopt;
  std::vector<HistoryRecord> records;
  for (const Json& entry : data->AsArray()) {
    const auto key = FieldText(entry, "waKey"), time = FieldText(entry, "updatedAt");
    const auto fee = ParseFloat(FieldText(entry, "fee").value_or(""));
    const auto status = ParseInt(FieldText(entry, "status").value_or(""));
    if (!key || !time || !fee || !status) return std::nullopt;
    records.push_back({*key, *time, *fee, *status});
  }
  return records;
}

void LogHistoryFailure(Text text) { Log("获取提现记录失败：{}", text); }

}  // namespace

std::optional<WeChatContral::UserData> WeChatContral::StoredUser() {
  return Saves().Load<UserData>(kSaveKey);
}

void WeChatContral::SaveUser() const {
  // The record holds the picture itself and not its address, which is why LoadPlayerState can show
  // it without a download.
  Saves().Save(kSaveKey, UserData{UserName.Get(), UserUrl_sprite.Get(), userId});
}

void WeChatContral::Init() {
  Log("清空红包币");
  Wechat::Instance().CleanServerCoinData([this](Text) { LoadPlayerState(); },
                                         [](Text text) { Log("服务器数据初始化失败:{}", text); });
}

void WeChatContral::LoadPlayerState() {
  Log("清空红包币完成");
  Log("WeChatContral初始化");
  // Keeps a repeated Init from subscribing a second time.
  if (!avatarWatch_.IsRunning())
    avatarWatch_ = UserUrl.Subscribe(*this, [this](Text url) { DownloadAvatar(url); });
  if (const auto user = StoredUser()) {
    UserName.Set(user->name);
    UserUrl_sprite.Set(user->UrlSprite);
    userId = user->userId;
    // A stored user counts as logged in until IsLogin answers. If the answer is not "1", the state
    // turns to logged out, while the name, picture and id stay.
    mWexinIsLogin.Set(true);
  }
  Wechat::Instance().IsLogin([this](Text answer) {
    if (answer != "1") Log("登陆过期...");
    mWexinIsLogin.Set(answer == "1");
  });
}

void WeChatContral::DownloadAvatar(Text url) {
  Log("头像地址发生改动");
  Picture::Download(*this, url, [this, url](const Picture& picture) {
    // The address may have changed while this download ran; a late picture of the old one must
    // neither be shown nor saved.
    if (url != UserUrl.Get()) return;
    Log("加载头像成功");
    UserUrl_sprite.Set(picture);
    SaveUser();
  });
}

void WeChatContral::AnonymousLogin(std::function<void(const std::optional<std::string>&)> callmsg) {
  Log("匿名登录");
  // The caller tells the outcomes apart by the optional: an id after success, nullopt after
  // failure.
  const auto failed = [callmsg](Text) {
    WriteLog(kLoginFailed);
    RunAction(callmsg, std::nullopt);
  };
  Wechat::Instance().AnonymousLogin([callmsg](Text id) { RunAction(callmsg, id); }, failed);
}

void WeChatContral::Login(std::function<void(bool)> callback) {
  // A refusal goes on as an empty answer, so that FinishLogin alone decides whether a login has
  // succeeded.
  Wechat::Instance().Login([this, callback](Text answer) { FinishLogin(answer, callback); },
                           [this, callback](Text) { FinishLogin("", callback); });
}

void WeChatContral::FinishLogin(Text answer, const std::function<void(bool)>& callback) {
  const auto user = LoginAnswer::Parse(answer);
  if (!user) WriteLog(kLoginFailed);
  // The callback runs before the login state and user are updated, so it must go by its argument
  // and not by mWexinIsLogin. In a withdrawal this is the point where the payout request is sent.
  RunAction(callback, user.has_value());
  if (!user) return;
  mWexinIsLogin.Set(true);
  UserName.Set(user->name);
  // A changed address sets off DownloadAvatar through the watch made in LoadPlayerState. The save
  // below may thus still hold the earlier picture; DownloadAvatar saves again once the new one has
  // come.
  UserUrl.Set(user->avatarUrl);
  Log("id:{}", user->id);
  userId = user->id;
  SaveUser();
}

// Each withdrawal goes out at the player's tap, or not at all: nothing waits to go out later by itself.
void WeChatContral::Withdraw(Text key, Callback2 callback, WithdrawalNotices notices) {
  // Off Android a withdrawal reports "1" at once, with no login and no request.
  if (!AndroidApiExtension::IsAndroid()) return RunAction(callback, "1");
  // Zero means that the line is free; any other number refuses this withdrawal and tells the
  // player how long to wait.
  if (const int seconds = WeChat_AndroidHelps::Instance().SecondsUntilFree(notices.lineHold))
    return RefuseWhileBusy(seconds, callback, notices);
  AllowInterstitials(false);
  // A logged-in player's request goes out without a login answer; otherwise the login comes first
  // and its answer travels with the payout.
  mWexinIsLogin.Get() ? SendWithdrawal(key, callback, notices) : LoginAndWithdraw(key, callback, notices);
}

// A login given up without an answer ends as a refused one does, but the player hears that WeChat was silent.
void WeChatContral::LoginAndWithdraw(Text key, const Callback2& callback, const WithdrawalNotices& notices) {
  // Runs as FinishLogin's callback, so the payout follows the login directly. A failed login ends
  // the withdrawal here with an empty text, and nothing is sent.
  const auto proceed = [key, callback, notices](bool logged_in, Text answer) {
    WriteLog(logged_in ? "登录成功" : "登录失败");
    AllowInterstitials(true);
    logged_in ? SendWithdrawal(key, callback, notices, answer) : RunAction(callback, "");
  };
  // Takes the place of proceed when no answer comes, so no payout request follows.
  const auto unanswered = [callback, notices] {
    WriteLog("登录失败");
    AllowInterstitials(true);
    Unanswered(callback, notices)();
  };
  Wechat::Instance().LoginToWithdraw(
      [this, proceed](Text answer) {
        FinishLogin(answer, [proceed, answer](bool logged_in) { proceed(logged_in, answer); });
      },
      [this, proceed](Text) { FinishLogin("", [proceed](bool logged_in) { proceed(logged_in, ""); }); },
      unanswered);
}

void WeChatContral::PushCoins(Text key, float speed, int maxLv, std::function<void(bool)> callback) {
  // The answer's text is only logged; the caller learns just true or false.
  const auto pushed = [callback](Text text) {
    Log("微信_提交兑换币回调:{}", text);
    RunAction(callback, true);
  };
  Wechat::Instance().PushCoins(key, speed, maxLv, pushed, [callback](Text) { RunAction(callback, false); });
}

void WeChatContral::GetHistory(Callback callback) {
  // A failed request and a history that does not parse are logged alike, and in neither case does
  // the callback run.
  WithdrawHistory([this, callback](Text text) { DeliverHistory(text, callback); }, LogHistoryFailure);
}

void WeChatContral::DeliverHistory(Text text, const Callback& callback) {
  // An empty or one-character text carries no history, so it ends here without a log line or the
  // callback.
  if (text.size() <= 1) return;
  const auto records = ParseHistory(text);
  if (!records) return LogHistoryFailure(text);
  // Clearing must come before the adds, or the old entries would stand beside the new ones. An
  // empty history clears nothing, but the callback still runs.
  if (!records->empty()) OnClear();
  for (const auto& [key, time, rmb, status] : *records) OnAddWithdraw(key, time, rmb, status);
  RunAction(callback);
}

// This function and the three after it hand both actions to Wechat unchanged and touch no state
// here.
void WeChatContral::WithdrawHistory(Callback2 success, Callback2 failure) {
  Wechat::Instance().WithdrawHistory(success, failure);
}
void WeChatContral::GetUserData(Callback2 success, Callback2 failure) {
  Wechat::Instance().GetUserData(success, failure);
}
void WeChatContral::GetGameInfo(Callback2 success, Callback2 failure) {
  Wechat::Instance().GetGameInfo(success, failure);
}
void WeChatContral::Share(Callback2 success, Callback2 failure) {
  Wechat::Instance().Share(success, failure);
}

std::string WeChatContral::GetMes() {
  // The text is fixed and does not depend on the player's state.
  return R"({"hongbaoSpeed":[{"waKey":"day7","hongbaoSpeed":1.265,"createdAt":""}],"numericCalculate":)"
         R"({"loginDay":2,"loginType":1,"userLevel":1,"videoNum":0,"gateLevel":1,"createdAt":"","updatedAt":""}})";
}

}  // namespace simmer
