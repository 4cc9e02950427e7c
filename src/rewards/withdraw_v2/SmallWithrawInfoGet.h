#pragma once

#include "rewards/withdraw_v2/WithdrawV2_ConfigMgr.h"

namespace simmer::Assets::Script::UI::WithdrawV2 {

/// Prices a reward of small coins by the videos watched, the coins held and the eCPM. A figure in no band
/// gives 0.
class SmallWithrawInfoGet : public IConfigEcpm,
                            public IConfigFrequency,
                            public IConfigRed,
                            public IRewardInfo {
 public:
  EcpmInfo GetEcpmInfo(int gameEcpm, int videos) const override;
  float GetFrequency(int completeVidels) const override;
  float GetRedCoefficient(int redCoins) const override;
  int RewardRedCoins(int completeVideos, int redcoins, int ecpmvalue, int withdrawedNumbers) const override;
  int GetRedCoinAboutValue(float value) const override { return Tools::GetAboutValue(value); }
};

}  // namespace simmer::Assets::Script::UI::WithdrawV2
