#pragma once

#include "rewards/account/RecordsData.h"

namespace simmer {

constexpr int kNotBooked = 0;

/// One way for the host to answer a withdrawal, and what the player must then see.
struct Exchange {
  std::string name;
  /// What the host says, in order, once the withdrawal has been tapped.
  std::vector<std::string> answers;
  int state;
  std::string toast;
  bool showsPopup = false;
};

const std::string kLogin = "OnCompleteCallback 掌柜#https://avatar.invalid/a.png#7";

const Exchange kExchanges[] = {
    {"Paid", {kLogin, "OnCompleteCallback 1"}, RecordsData::kPaid, "", true},
    {"UnderReview", {kLogin, "OnFaildCallback code:213"}, RecordsData::kUnderReview, "", true},
    {"AlreadyWithdrawn", {kLogin, "OnFaildCallback 402,214"}, RecordsData::kPaid, "该额度只能提现1次!"},
    {"OnlyOnce", {kLogin, "OnFaildCallback 209"}, RecordsData::kPaid, "该额度只能提现1次!"},
    {"TooFrequent", {kLogin, "OnFaildCallback 214"}, kNotBooked, "提现过于频繁，请稍后再试！"},
    {"OtherText", {kLogin, "OnFaildCallback order 92131 failed"}, kNotBooked, "提现失败！"},
    {"FailedLogin", {"OnFaildCallback denied"}, kNotBooked, ""},
    {"SameAnswerTwice",
     {kLogin, "OnCompleteCallback 1", "OnCompleteCallback 1"},
     RecordsData::kPaid,
     "",
     true},
    {"NoAnswer", {kLogin}, kNotBooked, ""},
};

}  // namespace simmer
