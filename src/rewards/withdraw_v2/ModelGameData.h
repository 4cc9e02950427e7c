#pragma once

#include "foundation/Singlton.h"
#include "rewards/economy/Money.h"
#include "rewards/withdraw_v2/SmallWithdraw.h"

namespace simmer::Assets::Script::UI::WithdrawV2 {

/// The second withdrawal system's two balances of red coins, and the tiers of each. Nothing in play feeds it.
class ModelGameData : public Singlton<ModelGameData> {
 public:
  struct Data {
    bool IsUseFirst = false;
    int SmallRedCoin = 0, BigRedCoin = 0;
    int AllSmallRedCoin = 0, AllBigRedCoin = 0;  ///< All that was ever added.
    int AllVideos = 0;
    int AllWithdraws = 0;
    SIMMER_FIELDS(IsUseFirst, SmallRedCoin, BigRedCoin, AllSmallRedCoin, AllBigRedCoin, AllVideos,
                  AllWithdraws)
  };

  static constexpr std::string_view key = "WithdrawV2_ModelGameData";
  static constexpr int mSmallRotio = kCoinsPerYuan;
  static constexpr int mBigRotio = kCoinsPerYuan;

  static float SmallCoinToRmb(int coins) { return YuanOf(coins); }
  static float BigCoinToRmb(int coins) { return YuanOf(coins); }
  static int RmbToSmallCoin(float yuan) { return CoinsOf(yuan); }
  static int RmbToBigCoin(float yuan) { return CoinsOf(yuan); }

  ModelGameData();

  const Data& GetData() const { return mData; }
  void SaveData() const;
  // A negative value spends.
  void AddSmallRedCoin(int value);
  void AddBigRedCoin(int value);
  void AddVideos(int value);

  Observable<int> SmallRedCoinValue, BigRedCoinValue;
  SmallWithdraw GetSmallWithdraw, GetBigWithdraw;

 private:
  Data mData;
};

}  // namespace simmer::Assets::Script::UI::WithdrawV2
