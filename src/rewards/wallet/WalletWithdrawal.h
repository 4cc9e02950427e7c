#pragma once

#include "foundation/Singlton.h"

namespace simmer {

/// Takes a tier of the wallet from its conditions through the host to the books. It outlives the screen that
/// asks.
class WalletWithdrawal : public Singlton<WalletWithdrawal> {
 public:
  /// Whether a use of the tier was spent, and the yuan that were debited for it.
  using Report = std::function<void(bool success, float amount)>;

  /// Reports exactly once, also when the host stays silent.
  void Attempt(float amount, Report callstate);

 private:
  Routine SendAfterVideo(float amount, Report callstate, int lineHold);
};

}  // namespace simmer
