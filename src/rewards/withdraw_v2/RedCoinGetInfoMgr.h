/*
 * Gives callers one place to ask for both kinds of reward, passing small coins to one calculator
 * and big coins to the other. The calculators keep no state of their own, so calls may come in any
 * order.
 */
#pragma once

#include "foundation/Singlton.h"
#include "rewards/withdraw_v2/BigWithdrawInfoGet.h"
#include "rewards/withdraw_v2/SmallWithrawInfoGet.h"

namespace simmer::Assets::Script::UI::WithdrawV2 {

/// Prices the rewards of both kinds of coin.
class RedCoinGetInfoMgr : public Singlton<RedCoinGetInfoMgr> {
 public:
  RedCoinGetInfoMgr();

  // The last argument does not affect the price; 0 is passed on in its place.
  int GetSmallRedCoin(int completeVideos, int redcoins, int ecpmvalue, int /*withdrawedNumbers*/) const {
    return mSmallInfoGet.RewardRedCoins(completeVideos, redcoins, ecpmvalue, 0);
  }
  int RedOpenReward(int bigRedCoin, int ratio) const { return mBigInfoGet.RedOpenReward(bigRedCoin, ratio); }
  int CostomReward(int bigRedCoin, int ratio) const { return mBigInfoGet.CostomReward(bigRedCoin, ratio); }

  EcpmConfigLocalData GetData;

 private:
  SmallWithrawInfoGet mSmallInfoGet;
  BigWithdrawInfoGet mBigInfoGet;
};

}  // namespace simmer::Assets::Script::UI::WithdrawV2
