#pragma once

#include "engine/data/DateTime.h"
#include "engine/data/OrderedMap.h"
#include "rewards/withdraw_v2/SmallTransInfo.h"

namespace simmer::Assets::Script::UI::WithdrawV2 {

/// A list of tiers with daily uses, for small coins and big ones alike.
class SmallWithdraw : public WithdrawBase {
 public:
  struct Data {
    DateTime ResetTime;
    OrderedMap<float, int> mdic_TodayRemains;  ///< By amount in yuan.
    SIMMER_FIELDS(ResetTime, mdic_TodayRemains)
  };

  void SetDataKey(std::string key) override { LocalDataKey = std::move(key); }
  void SetConfigInfo(std::vector<ConfigBase> tiers) override { GetConfigInfoList = std::move(tiers); }
  void SetWithdrawInfo(Action onComplete) override { GetWithdrawCompeteInfo = std::move(onComplete); }
  float GetMinWithrawValue() override;
  /// Begins a day: new tiers and daily ones get all their uses. It does not save.
  virtual void InitDataInfo(DateTime now);

  /// Loads the record on first use, and begins a new day if it is from another.
  Data& GetData();
  void SaveData();
  /// Makes a copy of "Prefabs/WithdrawV2/Tier" the button of that tier.
  void SetItemInfo(Node& element, const ConfigBase& tier);

  std::string LocalDataKey;
  std::vector<ConfigBase> GetConfigInfoList;

 private:
  int UsesLeft(const ConfigBase& tier);
  void Select(SmallTransInfo& button);
  void Complete(const ConfigBase& tier, SmallTransInfo* button);

  std::optional<Data> mData;
};

}  // namespace simmer::Assets::Script::UI::WithdrawV2
