#pragma once

#include "engine/core/Fields.h"
#include "engine/data/DateTime.h"
#include "engine/data/OrderedMap.h"
#include "foundation/Singlton.h"

namespace simmer::GameSchdule {

enum class CompleteState { NoComplete, Complete, GotReward };

struct Info {
  int ID = 0;
  float Schdule = 0;  ///< The dish's level as a share of the top level.
  CompleteState State = CompleteState::NoComplete;
  SIMMER_FIELDS(ID, Schdule, State)
};

struct Data {
  Info AllTargetInfo;
  OrderedMap<int, Info> Dic_otherInfo;
  DateTime CloseTime;
  SIMMER_FIELDS(AllTargetInfo, Dic_otherInfo, CloseTime)
};

/// The dish event: seven days, once, to bring the dishes to their top level. A claim fills the overall bar
/// and pays nothing.
class GameSchduleMgr : public Singlton<GameSchduleMgr> {
 public:
  static constexpr const char* Key = "GameSchdule_GameSchduleMgr";

  GameSchduleMgr() { LoadData(); }
  void LoadData();
  void SaveData() const;

  /// Makes the dish's entry if need be. The caller saves.
  void UpdateOtherInfo(int id, float schdule, CompleteState state);
  const Info* GetOtherInfo(int id) const { return GetData.Dic_otherInfo.Find(id); }
  /// The dishes that the panel lists, which are those that had an entry when it first asked.
  const std::vector<int>& GetInfoList();
  /// Does nothing unless the dish is at its top level and unclaimed.
  void Claim(int id);
  /// The claimed dishes' part of the overall bar.
  float ClaimedShare() const;

  const Info& GetAllTargetInfo() const { return GetData.AllTargetInfo; }
  void UpdateTargetInfo(float schdule, CompleteState state);

  bool IsClose() const;
  std::string RemainTime() const;

  Data GetData;

 private:
  std::vector<int> mlist;
};

}  // namespace simmer::GameSchdule
