#include "drive/AnswerLedger.h"

#include "bridge/host/AndroidHelper.h"
#include "bridge/wechat/WeChat_AndroidHelps.h"
#include "bridge/wechat/WithdrawCodes.h"
#include "engine/core/Error.h"

namespace simmer {
namespace {

constexpr std::string_view kVideoRequest = "showRwAd";
constexpr std::string_view kVideoAnswer = "AdCompleteCallback";
constexpr std::string_view kWithdrawal = "wxTixian";
constexpr std::string_view kWithdrawalVideo = "tx_video";
/// A history brings the payout service's own records.
constexpr std::string_view kHistories[] = {"wxTixianHistory", "WeixinTixianHistory"};
/// The game's clock ticks by frames, and it sees a request or an answer a frame after the host.
constexpr double kSlackSeconds = 1;
/// A withdrawal that the player asked for goes out within five minutes of the last request that is in its
/// way, however the host behaves.
constexpr double kLongestHoldSeconds = 300;

/// The WeChat requests, all of which take their turn on the game's one line to the host.
constexpr std::string_view kWeChatRequests[] = {
    "anonymousLogin",      "CleanHbCoin",      "IsWXLogin",   "wxLogin",      "wxTixian", "wxTixianHistory",
    "WeixinTixianHistory", "GetWexinName_Url", "getGameInfo", "weixinShare1", "hbCoin",
};

bool HasArgument(const ScriptedHost::RecordedCall& call, std::string_view text) {
  const auto* first = call.arguments.empty() ? nullptr : std::get_if<std::string>(&call.arguments[0]);
  return first && *first == text;
}

/// Whether an answer to a withdrawal books it: a payment, a review, or an amount withdrawn before. Read here
/// from the payout service's codes, not by the game's own reading.
bool Books(const HostMessage& message) {
  const auto has = [&](WithdrawCode code) { return HasWithdrawCode(message.text, code); };
  return message.method == WeChatReceiver::kSuccessMethod || message.text == "1" ||
         has(WithdrawCode::UnderReview) || has(WithdrawCode::AlreadyWithdrawn) || has(WithdrawCode::OnlyOnce);
}

}  // namespace

void AnswerLedger::Asked(const ScriptedHost::RecordedCall& call, double at) {
  if (call.method == kVideoRequest) {
    videoAsked_ = true;
    if (HasArgument(call, kWithdrawalVideo) && !std::exchange(withdrawalVideoDue_, false))
      throw EngineError("a withdrawal's video was played, but no withdrawal went out");
  }
  if (call.method == kWithdrawal || (call.method == "GetExtraParams" && HasArgument(call, kWithdrawalVideo)))
    withdrawalVideoDue_ = true;
  if (std::ranges::count(kWeChatRequests, call.method) > 0) weChatCalls_.push_back({call.method, at});
}

std::optional<std::size_t> AnswerLedger::LastWeChatRequest() const {
  if (weChatCalls_.empty()) return std::nullopt;
  return weChatCalls_.size() - 1;
}

bool AnswerLedger::MayPay(const HostMessage& message, std::optional<std::size_t> answers, double at) {
  if (message.receiver == WeChatReceiver::kName) return WeChatMayPay(message, answers, at);
  if (message.receiver == AndroidHelper::kName && message.method == kVideoAnswer)
    return VideoMayPay(message.text);
  // Interstitials, parameters and the like pay nothing of their own, and are not followed here.
  return true;
}

// Both layers settle a video on its first answer of these; any other text leaves it waiting.
bool AnswerLedger::VideoMayPay(const std::string& text) {
  if (text != "1" && text != "0" && text != "Error" && text != "fail") return false;
  return std::exchange(videoAsked_, false);
}

bool AnswerLedger::WeChatMayPay(const HostMessage& message, std::optional<std::size_t> answers, double at) {
  if (!answers || *answers >= weChatCalls_.size()) return false;
  const bool first = weChatAnswered_.insert(*answers).second;
  const Call& call = weChatCalls_[*answers];
  // One request is out at a time, so only the last can be waiting for its answer.
  const bool out = *answers + 1 == weChatCalls_.size() &&
                   at - call.at < WeChat_AndroidHelps::kAnswerSeconds + kSlackSeconds;
  if (!first || !out) return false;
  if (std::ranges::count(kHistories, call.method) > 0) return true;
  return call.method == kWithdrawal && Books(message);
}

void AnswerLedger::Watch(const std::vector<double>& held, bool toastShowing, double at) {
  for (const double asked : held) {
    if (!told_.insert(asked).second) continue;
    if (!toastShowing)
      throw EngineError("a withdrawal must wait for the host, and the player is not told so");
  }
  if (held.empty()) return;
  // Withdrawals take turns, so one may wait for several before it; but the line may not stand still.
  const double since = weChatCalls_.empty() ? held.front() : std::max(held.front(), weChatCalls_.back().at);
  if (at - since > kLongestHoldSeconds)
    throw EngineError("a withdrawal waits, and no request has gone to the host for {:.0f} s", at - since);
}

}  // namespace simmer
