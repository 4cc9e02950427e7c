/*
 * Declares the data and interfaces that stand between the reward sheets and the code that asks for
 * a price. A small reward is built from three lookups, by eCPM, by videos and by coins held,
 * behind an interface each, and IRewardInfo turns them into coins. Big rewards need only a balance
 * and a ratio, and have an interface of their own.
 */
#pragma once

#include "engine/core/Fields.h"
#include "engine/data/OrderedMap.h"

// The types that price the second withdrawal system's rewards.

namespace simmer::Assets::Script::UI::WithdrawV2 {

// Filled and unpacked by position, so the two fields must keep their order. They are added
// together before the eCPM multiplies them.
struct EcpmInfo {
  float Rewnum = 0;
  float Nornum = 0;
};

struct CallRedInfo {
  int RedCoins = 0;
  float withdarwTarget = 0;
  int MaxRemains = 0;
  int remainReds = 0;
};

struct GearsInfo {
  int Max = 0;
  int NowValue = 0;
  SIMMER_FIELDS(Max, NowValue)
};

// RedCoinGetInfoMgr loads and saves this record; these defaults apply when none was stored.
struct EcpmConfigLocalData {
  float EcmpmNorNum = -1;
  int LastRedcoins = 0;
  int Request = 0;
  int WithdarwSuccess = 0;
  OrderedMap<float, GearsInfo> mdic_gearsMax;
  OrderedMap<float, int> mdic_ecpmNorNumSubs;
  SIMMER_FIELDS(EcmpmNorNum, LastRedcoins, Request, WithdarwSuccess, mdic_gearsMax, mdic_ecpmNorNumSubs)
};

struct IConfigEcpm {
  virtual ~IConfigEcpm() = default;
  virtual EcpmInfo GetEcpmInfo(int gameEcpm, int videos) const = 0;
  // An optional hook, which does nothing unless overridden.
  virtual void OnCompleteVides() {}
};

struct IConfigFrequency {
  virtual ~IConfigFrequency() = default;
  virtual float GetFrequency(int completeVidels) const = 0;
};

struct IConfigRed {
  virtual ~IConfigRed() = default;
  virtual float GetRedCoefficient(int redCoins) const = 0;
};

// The two counting methods answer 0 by default, so an implementation has to supply only the
// pricing and the rounding.
struct IRewardInfo {
  virtual ~IRewardInfo() = default;
  virtual int RemainsReds(int /*redcoins*/, int /*lastGetRedcoins*/, float /*targetvalue*/) const {
    return 0;
  }
  virtual int CountReds(int /*redcoins*/, int /*lastGetRedcoins*/, float /*targetvalue*/) const { return 0; }
  virtual int RewardRedCoins(int completeVideos, int redcoins, int ecpmvalue,
                             int withdrawedNumbers) const = 0;
  virtual int GetRedCoinAboutValue(float value) const = 0;
};

struct IBigWithdrawInfo {
  virtual ~IBigWithdrawInfo() = default;
  virtual int RedOpenReward(int bigRedCoin, int ratio) const = 0;
  virtual int CostomReward(int bigRedCoin, int ratio) const = 0;
};

struct Tools {
  /// The nearest whole number, halves up.
  static constexpr int GetAboutValue(float value) {
    // The cast drops the fraction, which is then compared with a half: 2.5 gives 3 and 2.4 gives
    // 2. The value must fit an int, which the limit in RewardRedCoins takes care of.
    const int whole = static_cast<int>(value);
    return value - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole;
  }
};

}  // namespace simmer::Assets::Script::UI::WithdrawV2
