#include "drive/AnswerLedger.h"

#include "bridge/host/AndroidHelper.h"
#include "bridge/wechat/WeChat_AndroidHelps.h"

namespace simmer {
namespace {

constexpr std::string_view kVideoRequest = "showRwAd";
constexpr std::string_view kVideoAnswer = "AdCompleteCallback";
constexpr std::string_view kWithdrawal = "wxTixian";
/// A history brings the payout service's own records.
constexpr std::string_view kHistories[] = {"wxTixianHistory", "WeixinTixianHistory"};
/// The game's withdrawal may have started a little before its request went out, and its clock ticks by
/// frames.
constexpr double kWithdrawalPatience = WeChat_AndroidHelps::kWithdrawalSeconds + 1;

/// The WeChat requests, all of which wait their turn on the game's one line to the host.
constexpr std::string_view kWeChatRequests[] = {
    "anonymousLogin",      "CleanHbCoin",      "IsWXLogin",   "wxLogin",      "wxTixian", "wxTixianHistory",
    "WeixinTixianHistory", "GetWexinName_Url", "getGameInfo", "weixinShare1", "hbCoin",
};

}  // namespace

void AnswerLedger::Asked(const std::string& method, double at) {
  if (method == kVideoRequest) video_ = Video::Asked;
  if (std::ranges::count(kWeChatRequests, method) > 0) weChatCalls_.push_back({method, at});
}

bool AnswerLedger::MayPay(const HostMessage& message, double at) {
  if (message.receiver == WeChatReceiver::kName) return WeChatMayPay(message.text, at);
  if (message.receiver == AndroidHelper::kName && message.method == kVideoAnswer)
    return VideoMayPay(message.text);
  // Interstitials, parameters and the like pay nothing of their own, and are not followed here.
  return true;
}

bool AnswerLedger::VideoMayPay(const std::string& text) {
  const bool asked = video_ != Video::None;
  if (text == "1") {
    video_ = Video::None;
    return asked;
  }
  if (text != "0" && text != "Error" && text != "fail") return false;
  if (asked) video_ = Video::Refused;
  return asked;
}

bool AnswerLedger::WeChatMayPay(const std::string& text, double at) {
  const bool mayBeRepeat = text == lastWeChatText_;
  lastWeChatText_ = text;
  bool mayPay = false;
  std::set<std::size_t> answered;
  for (const std::size_t count : weChatAnswered_) {
    if (mayBeRepeat) answered.insert(count);
    if (count == weChatCalls_.size()) {
      // Nothing waits for it.
      answered.insert(count);
      continue;
    }
    mayPay |= MayBook(weChatCalls_[count], at);
    answered.insert(count + 1);
  }
  weChatAnswered_ = std::move(answered);
  return mayPay;
}

bool AnswerLedger::MayBook(const Call& call, double at) {
  if (std::ranges::count(kHistories, call.method) > 0) return true;
  return call.method == kWithdrawal && at - call.at < kWithdrawalPatience;
}

}  // namespace simmer
