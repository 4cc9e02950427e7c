#pragma once

#include <functional>
#include <string>

#include "foundation/Singlton.h"

namespace simmer {

/// Sends a withdrawal to the payout service and tells the player how it went.
class WithdrawFeedback : public Singlton<WithdrawFeedback> {
 public:
  using Record = std::function<void(const std::string& key, float yuan, int state)>;
  using Result = std::function<void(bool booked)>;

  /// Sends the request, then plays a video. On the answer `action` books the amount if it is used up, and
  /// `callBack` hears whether it was. False when the daily cap refused it: then neither runs.
  bool Withdraw(float currGold, const std::string& key, Record action, Result callBack);

  /// The handling of an answer, for a request that was sent some other way.
  static void Settle(std::string_view answer, float yuan, const std::string& key, const Record& action,
                     const Result& callBack);
  /// The toast for an amount that the daily cap refuses.
  static void ShowCapRefusal(float yuan);
  static void ShowText(std::string_view str);
};

}  // namespace simmer
