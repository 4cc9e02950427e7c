#pragma once

#include "rewards/withdraw_v2/WithdrawV2_ConfigMgr.h"

namespace simmer::Assets::Script::UI::WithdrawV2 {

/// Draws rewards of big coins for a balance, of which `ratio` coins make a yuan. A balance in no band gives
/// 0.
class BigWithdrawInfoGet : public IBigWithdrawInfo {
 public:
  int RedOpenReward(int bigRedCoin, int ratio) const override;
  int CostomReward(int bigRedCoin, int ratio) const override;
};

}  // namespace simmer::Assets::Script::UI::WithdrawV2
