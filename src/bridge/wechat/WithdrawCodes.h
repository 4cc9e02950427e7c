#pragma once

#include <string_view>

namespace simmer {

/// The codes that the payout service puts into the text of a failed withdrawal.
enum class WithdrawCode {
  UnderReview = 213,
  // This amount can be withdrawn only once, and has been.
  AlreadyWithdrawn = 402,
  OnlyOnce = 209,
  TooFrequent = 214,
};

/// Whether the code stands in the answer as a whole run of digits: "213:..." has 213, "order 92131" has not.
bool HasWithdrawCode(std::string_view answer, WithdrawCode code);

}  // namespace simmer
