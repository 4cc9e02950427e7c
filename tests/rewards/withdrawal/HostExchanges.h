#pragma once

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "rewards/withdrawal/WithdrawAnswer.h"

namespace simmer {

/// One way for the host to answer a withdrawal. Every screen that withdraws is tested against all of them.
struct Exchange {
  using Kind = WithdrawAnswer::Kind;

  /// Plays the host's side, once the withdrawal has been tapped. Silence lasts until the game gives up.
  void PlayOn(Driver& game) const {
    for (const auto& answer : answers) game.Run("answer WeChat_AndroidHelps " + answer + "\nwait 0.1");
    if (name == "NoAnswer") game.Wait(kPatienceSeconds);
  }

  bool IsSent() const { return name != "FailedLogin"; }
  bool IsAccepted() const { return kind == Kind::Paid || kind == Kind::UnderReview; }
  bool IsBooked() const { return IsAccepted() || kind == Kind::AlreadyWithdrawn; }
  int RecordState() const { return kind == Kind::UnderReview ? 4 : 1; }

  static constexpr double kPatienceSeconds = 60;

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
    {"NoAnswer", {kLogin}, Exchange::Kind::NoLogin, ""},
};

inline void PrintTo(const Exchange& exchange, std::ostream* out) { *out << exchange.name; }
inline std::string ExchangeName(const testing::TestParamInfo<Exchange>& test) { return test.param.name; }

}  // namespace simmer
