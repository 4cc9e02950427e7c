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
/// The requests of a withdrawal: its login and its payout; its video and the question whether one is due too.
constexpr std::string_view kWithdrawalSteps[] = {"wxLogin", "wxTixian"};

/// The WeChat requests, all of which take their turn on the game's one line to the host.
constexpr std::string_view kWeChatRequests[] = {
    "anonymousLogin",      "CleanHbCoin",      "IsWXLogin",   "wxLogin",      "wxTixian", "wxTixianHistory",
    "WeixinTixianHistory", "GetWexinName_Url", "getGameInfo", "weixinShare1", "hbCoin",
};

std::string FirstArgument(const ScriptedHost::RecordedCall& call) {
  const auto* first = call.arguments.empty() ? nullptr : std::get_if<std::string>(&call.arguments[0]);
  return first ? *first : "";
}

bool HasArgument(const ScriptedHost::RecordedCall& call, std::string_view text) {
  return FirstArgument(call) == text;
}

/// Whether an answer to a withdrawal pays it now: a payment or a review. Read here from the payout service's
/// codes, not by the game's own reading.
bool Pays(const HostMessage& message) {
  return message.method == WeChatReceiver::kSuccessMethod || message.text == "1" ||
         HasWithdrawCode(message.text, WithdrawCode::UnderReview);
}

/// Whether it books the withdrawal: it pays it, or the amount was withdrawn before.
bool Books(const HostMessage& message) {
  const auto has = [&](WithdrawCode code) { return HasWithdrawCode(message.text, code); };
  return Pays(message) || has(WithdrawCode::AlreadyWithdrawn) || has(WithdrawCode::OnlyOnce);
}

bool IsAboutAWithdrawal(const ScriptedHost::RecordedCall& call) {
  if (std::ranges::count(kWithdrawalSteps, call.method) > 0) return true;
  return (call.method == kVideoRequest || call.method == "GetExtraParams") &&
         HasArgument(call, kWithdrawalVideo);
}

}  // namespace

void AnswerLedger::Asked(const ScriptedHost::RecordedCall& call, double at, bool playersDoing) {
  if (IsAboutAWithdrawal(call) && !playersDoing)
    throw EngineError("the game called {} {} for a withdrawal by itself", call.method, FirstArgument(call));
  if (call.method == kVideoRequest) {
    videoAsked_ = true;
    videos_.push_back({FirstArgument(call), playersDoing});
    if (HasArgument(call, kWithdrawalVideo) && !std::exchange(withdrawalVideoDue_, false))
      throw EngineError("a withdrawal's video was played, but no withdrawal went out");
  }
  if (call.method == kWithdrawal || (call.method == "GetExtraParams" && HasArgument(call, kWithdrawalVideo)))
    withdrawalVideoDue_ = true;
  if (std::ranges::count(kWeChatRequests, call.method) > 0) weChatCalls_.push_back({call.method, at});
}

void AnswerLedger::Told(const std::string& text, bool playersDoing) {
  if (!playersDoing) throw EngineError("the player was told \"{}\" while doing nothing for it", text);
}

std::optional<std::size_t> AnswerLedger::LastWeChatRequest() const {
  if (weChatCalls_.empty()) return std::nullopt;
  return weChatCalls_.size() - 1;
}

std::optional<std::size_t> AnswerLedger::LastVideoRequest() const {
  if (videos_.empty()) return std::nullopt;
  return videos_.size() - 1;
}

AnswerLedger::Verdict AnswerLedger::Judge(const HostMessage& message, std::optional<std::size_t> answers,
                                          std::optional<std::size_t> video, double at) {
  if (message.receiver == WeChatReceiver::kName) return WeChatVerdict(message, answers, at);
  if (message.receiver == AndroidHelper::kName && message.method == kVideoAnswer)
    return {VideoMayPay(message, video), false};
  // Interstitials, parameters and the like pay nothing of their own, and are not followed here.
  return {true, false};
}

// Both layers settle a video on its first answer of these; any other text leaves it waiting. A video that the
// game asked for by itself since must not have taken over the reward of the one watched.
bool AnswerLedger::VideoMayPay(const HostMessage& message, std::optional<std::size_t> video) {
  const std::string& text = message.text;
  if (text != "1" && text != "0" && text != "Error" && text != "fail") return false;
  if (text == "1" && video) {
    for (std::size_t later = *video + 1; later < videos_.size(); ++later) {
      if (!videos_[later].playersDoing) {
        throw EngineError(
            "the video {} was watched, and its reward went to {}, which the game asked for itself",
            videos_[*video].placement, videos_[later].placement);
      }
    }
  }
  return std::exchange(videoAsked_, false);
}

AnswerLedger::Verdict AnswerLedger::WeChatVerdict(const HostMessage& message,
                                                  std::optional<std::size_t> answers, double at) {
  if (!answers || *answers >= weChatCalls_.size()) return {false, false};
  const bool first = weChatAnswered_.insert(*answers).second;
  const Call& call = weChatCalls_[*answers];
  // One request is out at a time, so only the last can be waiting for its answer.
  const bool last = *answers + 1 == weChatCalls_.size();
  const bool out = last && at - call.at < WeChat_AndroidHelps::kAnswerSeconds + kSlackSeconds;
  if (!first || !out) return {false, false};
  if (std::ranges::count(kHistories, call.method) > 0) return {true, false};
  if (call.method != kWithdrawal) return {false, false};
  const bool surelyOut = at - call.at < WeChat_AndroidHelps::kAnswerSeconds - kSlackSeconds;
  return {Books(message), surelyOut && Pays(message)};
}

}  // namespace simmer
