#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace simmer {

/// What the payout service's answer to a withdrawal means, for every screen that withdraws.
class WithdrawAnswer {
 public:
  enum class Kind { Paid, UnderReview, AlreadyWithdrawn, TooFrequent, Failed, NoLogin };

  explicit WithdrawAnswer(std::string_view text);

  bool IsAccepted() const { return kind == Kind::Paid || kind == Kind::UnderReview; }
  /// Whether the amount is used up: accepted now, or withdrawn before.
  bool IsBooked() const { return IsAccepted() || kind == Kind::AlreadyWithdrawn; }
  /// The state of its RecordsData.
  int RecordState() const;

  /// The toast that goes with it; a failed login has none.
  void ShowToast() const;
  /// The result popup, if it was accepted.
  void ShowPopup(float yuan) const;

  Kind kind;
};

/// Sends the withdraw key, after a login if one is needed. `onAnswer` runs exactly once; silence counts as a
/// failed login.
void RequestWithdrawal(const std::string& key, std::function<void(const WithdrawAnswer&)> onAnswer);

}  // namespace simmer
