#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace simmer {

/// What the payout service's answer to a withdrawal means, for every screen that withdraws.
class WithdrawAnswer {
 public:
  /// Busy: nothing was sent, since the line to the host was busy; the player has been told for how long.
  enum class Kind { Paid, UnderReview, AlreadyWithdrawn, TooFrequent, Failed, NoLogin, NoAnswer, Busy };

  explicit WithdrawAnswer(std::string_view text);
  explicit WithdrawAnswer(Kind kind) : kind(kind) {}

  bool IsAccepted() const { return kind == Kind::Paid || kind == Kind::UnderReview; }
  /// Whether the amount is used up: accepted now, or withdrawn before.
  bool IsBooked() const { return IsAccepted() || kind == Kind::AlreadyWithdrawn; }
  /// The state of its RecordsData.
  int RecordState() const;

  /// The toast that goes with it; a failed login has none, and a busy line has had its own.
  void ShowToast() const;
  /// The result popup, if it was accepted.
  void ShowPopup(float yuan) const;

  Kind kind;
};

/// Sends the withdraw key, after a login if one is needed; while the line to the host is busy, sends nothing
/// and tells the player for how long. `onAnswer` runs exactly once: with the answer, NoAnswer when the host
/// was silent, or Busy. `onSent` runs when the request has gone to the host. `lineHold` is the hold that has
/// kept the line for it since the tap, if any.
void RequestWithdrawal(const std::string& key, std::function<void(const WithdrawAnswer&)> onAnswer,
                       std::function<void()> onSent = {}, int lineHold = 0);

}  // namespace simmer
