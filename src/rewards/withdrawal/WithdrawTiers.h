#pragma once

#include <functional>

#include "rewards/economy/EconomyRows.h"

namespace simmer {

/// The rules of the withdrawal screen's fixed amounts. A refusal is a toast and changes nothing.
struct WithdrawTiers {
  /// The tiers of one `withdrawType`, in sheet order.
  static std::vector<WithdrawConfig> OfType(int withdrawType);
  /// A voucher tier is used for the day, a red-coin tier for good.
  static bool IsUsed(const WithdrawConfig& tier);
  /// Whether the red coins cover the amount; if not, says so.
  static bool CheckRedCoins(float yuan);

  /// `done` runs after a refusal or the answer, and hears whether the tier was booked.
  static void VoucherWithdraw(float yuan, std::function<void(bool)> done);
  /// Opens the sign-in dialog, and tells whether the streak was long enough to book the tier. Nothing is sent
  /// to the payout service.
  static bool RedIconWithdraw(float yuan);
};

}  // namespace simmer
