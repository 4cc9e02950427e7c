/*
 * Turns each call into a host method name with arguments and passes it on in one of two ways.
 * Requests that expect an answer go through the line of WeChat_AndroidHelps, which queues them or,
 * for the steps of a withdrawal, sends them at once. The analytics calls go straight to
 * AndroidApiExtension, so they neither wait for the line nor occupy it. The label tables serve
 * only the log text of CountEvent.
 */
#include "bridge/wechat/Wechat.h"

#include "bridge/host/AndroidApiExtension.h"
#include "bridge/wechat/WeChat_AndroidHelps.h"
#include "engine/core/Log.h"

namespace simmer {

namespace {

struct Label {
  std::string_view key;
  std::string_view text;
};

constexpr Label kParameterLabels[] = {
    {"expand1", "用户等级"},     {"expand2", "产出数量"}, {"expand3", "汽车最高等级"},
    {"expand4", "等级宝箱产出"}, {"expand5", "任务id"},   {"expand6", "最高车辆等级"},
};

constexpr Label kEventLabels[] = {
    {"packrain", "红包雨产出"},
    {"packraindoub", "红包雨视频翻倍产出"},
    {"synup", "汽车合成升级"},
    {"syndoub", "汽车合成双倍奖励"},
    {"signpack", "福利签到产出"},
    {"signpackdoub", "福利签到双倍产出"},
    {"line", "福利在线产出"},
    {"linedoub", "福利在线双倍产出"},
    {"inve", "投资产出"},
    {"ballnoon", "热气球产出"},
    {"ballnoondoub", "热气球翻倍产出"},
    {"levelbox", "等级宝箱产出"},
    {"levelboxdoub", "等级宝箱翻倍产出"},
    {"seniorcar", "高级新车合成奖励"},
    {"gppack", "金猪获得红包产出"},
    {"carup", "汽车位产出红包币"},
    {"asspack", "助理产出"},
    {"luckturn", "幸运转盘产出"},
    {"luckturndoub", "幸运转盘翻倍产出"},
    {"task", "任务产出"},
    {"taskdoub", "任务翻倍产出"},
    {"other", "其他"},
};

// An unknown key gives an empty label, which affects the log alone: "expand7" with the value 5 is
// logged as ":5", while the host still gets the key itself.
std::string_view LabelOf(std::span<const Label> labels, std::string_view key) {
  const auto label = std::ranges::find(labels, key, &Label::key);
  return label == labels.end() ? "" : label->text;
}

WeChat_AndroidHelps& Line() { return WeChat_AndroidHelps::Instance(); }

// Moves the callbacks out of the caller's parameters, which must not be used afterwards.
void Ask(const std::string& method, Callback2& success, Callback2& failure) {
  Line().Request(method, {}, std::move(success), std::move(failure));
}

}  // namespace

void Wechat::AnonymousLogin(Callback2 success, Callback2 failure) { Ask("anonymousLogin", success, failure); }
void Wechat::CleanServerCoinData(Callback2 success, Callback2 failure) {
  Ask("CleanHbCoin", success, failure);
}
void Wechat::IsLogin(Callback2 success, Callback2 failure) { Ask("IsWXLogin", success, failure); }
void Wechat::Login(Callback2 success, Callback2 failure) { Ask("wxLogin", success, failure); }
void Wechat::WithdrawHistory(Callback2 success, Callback2 failure) {
  Ask("wxTixianHistory", success, failure);
}
void Wechat::GetUserData(Callback2 success, Callback2 failure) { Ask("GetWexinName_Url", success, failure); }
void Wechat::GetGameInfo(Callback2 success, Callback2 failure) { Ask("getGameInfo", success, failure); }
void Wechat::Share(Callback2 success, Callback2 failure) { Ask("weixinShare1", success, failure); }

void Wechat::PushCoins(Text key, float speed, int maxLv, Callback2 success, Callback2 failure) {
  Line().Request("hbCoin", {key, speed, maxLv}, std::move(success), std::move(failure));
}

// SendNow ends any hold and takes the line over from whatever is out, so the caller must first
// have found the line free for its hold with SecondsUntilFree.
void Wechat::LoginToWithdraw(Callback2 success, Callback2 failure, Callback unanswered) {
  Line().SendNow({"wxLogin", {}, std::move(success), std::move(failure), std::move(unanswered)});
}

void Wechat::Withdraw(Text key, Callback2 success, Callback2 failure, Callback unanswered,
                      const std::optional<std::string>& loginAnswer) {
  WeChat_AndroidHelps::Step step{
      "wxTixian", {key}, std::move(success), std::move(failure), std::move(unanswered)};
  // After a login, this must run from within that login's answer. SendAfter remembers the answer's
  // text, so a host that repeats it does not settle the payout.
  loginAnswer ? Line().SendAfter(*loginAnswer, std::move(step)) : Line().SendNow(std::move(step));
}

void Wechat::CountLogic() { AndroidApiExtension::CallAndroidFunc("TiXian_Login"); }

void Wechat::CountEvent(Text eventID, std::initializer_list<std::pair<std::string, std::string>> values) {
  HostArguments arguments{eventID};
  std::string line = fmt::format("上传数据:eventid:{}", LabelOf(kEventLabels, eventID));
  for (const auto& [key, value] : values) {
    // The host gets one flat list, the event id and then key and value in turn, as in "line",
    // "expand2", "5".
    arguments.insert(arguments.end(), {key, value});
    line += fmt::format("\n{}:{}", LabelOf(kParameterLabels, key), value);
  }
  // An event with a single pair is sent without being logged.
  if (values.size() > 1) WriteLog(line);
  AndroidApiExtension::CallAndroidFunc("TiXian_CountEvent", arguments);
}

void Wechat::CountLevel(Text levelID, int type, int completeTime) {
  AndroidApiExtension::CallAndroidFunc("TiXian_LevelInfo", {levelID, type, completeTime});
}

}  // namespace simmer
