#pragma once

#include <functional>
#include <string>

#include "foundation/Singlton.h"
#include "rewards/withdrawal/WithdrawAnswer.h"

namespace simmer {

/// Sends a withdrawal to the payout service and tells the player how it went.
class WithdrawFeedback : public Singlton<WithdrawFeedback> {
 public:
  using Record = std::function<void(const std::string& key, float yuan, int state)>;
  using Result = std::function<void(bool booked)>;

  /// Sends the request and plays a video once it has gone out. On the answer `action` books the amount if it
  /// is used up, and `callBack` hears whether it was. False when the daily cap or the busy line to the host
  /// refused it at once: then neither runs.
  bool Withdraw(float currGold, const std::string& key, Record action, Result callBack);

  /// The handling of an answer, for a request that was sent some other way.
  static void Settle(const WithdrawAnswer& answer, float yuan, const std::string& key, const Record& action,
                     const Result& callBack);
  /// Whether the daily cap allows the amount; if not, says so. An amount without a withdraw key is refused in
  /// the same words.
  static bool CheckCap(float yuan, bool hasKey = true);
  static void ShowText(std::string_view str);
};

}  // namespace simmer
