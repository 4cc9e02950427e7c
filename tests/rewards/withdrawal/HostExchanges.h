#pragma once

#include <gtest/gtest.h>

#include "bridge/wechat/WeChat_AndroidHelps.h"
#include "drive/Driver.h"
#include "rewards/withdrawal/WithdrawAnswer.h"

namespace simmer {

/// One way for the host to answer a withdrawal. Every screen that withdraws is tested against all of them.
struct Exchange {
  using Kind = WithdrawAnswer::Kind;

  /// Plays the host's side, once the withdrawal has been tapped: each answer once the request it answers has
  /// gone out, and a repeat at once. Silence lasts until the game gives up.
  void PlayOn(Driver& game) const {
    for (std::size_t i = 0; i < answers.size(); ++i) {
      const bool repeat = i > 0 && answers[i] == answers[i - 1];
      game.Run(fmt::format("wait {}\nanswer WeChat_AndroidHelps {}", repeat ? 0.1 : kNextRequestSeconds,
                           answers[i]));
    }
    game.Run(fmt::format("wait {}", kNextRequestSeconds));
    if (name == "NoAnswer") game.Wait(kPatienceSeconds);
  }

  bool IsSent() const { return name != "FailedLogin"; }
  bool IsAccepted() const { return kind == Kind::Paid || kind == Kind::UnderReview; }
  bool IsBooked() const { return IsAccepted() || kind == Kind::AlreadyWithdrawn; }
  int RecordState() const { return kind == Kind::UnderReview ? 4 : 1; }

  static constexpr double kPatienceSeconds = WeChat_AndroidHelps::kAnswerSeconds;
  /// Long enough for the game to send its next request after an answer.
  static constexpr double kNextRequestSeconds = WeChat_AndroidHelps::kRepeatSeconds + 0.1;

  std::string name;
  /// What the host says, in order.
  std::vector<std::string> answers;
  Kind kind;
  /// In the restaurant's words.
  std::string toast;
};

const std::string kLogin = "OnCompleteCallback 掌柜#https://avatar.invalid/a.png#7";
const std::string kPaid = "OnCompleteCallback 1";
const std::string kPaidToast = "提现成功，请留意微信信息！";
const Exchange kExchanges[] = {
    {"Paid", {kLogin, kPaid}, Exchange::Kind::Paid, kPaidToast},
    {"UnderReview", {kLogin, "OnFaildCallback code:213"}, Exchange::Kind::UnderReview, kPaidToast},
    {"AlreadyWithdrawn",
     {kLogin, "OnFaildCallback 402,214"},
     Exchange::Kind::AlreadyWithdrawn,
     "该额度只能提现1次!"},
    {"OnlyOnce", {kLogin, "OnFaildCallback 209"}, Exchange::Kind::AlreadyWithdrawn, "该额度只能提现1次!"},
    {"TooFrequent",
     {kLogin, "OnFaildCallback 214"},
     Exchange::Kind::TooFrequent,
     "提现过于频繁，请稍后再试！"},
    {"OtherText", {kLogin, "OnFaildCallback order 92131 failed"}, Exchange::Kind::Failed, "提现失败！"},
    {"FailedLogin", {"OnFaildCallback denied"}, Exchange::Kind::NoLogin, ""},
    {"SameAnswerTwice", {kLogin, kPaid, kPaid}, Exchange::Kind::Paid, kPaidToast},
    {"NoAnswer", {kLogin}, Exchange::Kind::NoAnswer, "微信没有回复，提现未完成，请稍后再试"},
};

inline void PrintTo(const Exchange& exchange, std::ostream* out) { *out << exchange.name; }
inline std::string ExchangeName(const testing::TestParamInfo<Exchange>& test) { return test.param.name; }

}  // namespace simmer
