#pragma once

#include "engine/core/Fields.h"
#include "engine/data/OrderedMap.h"
#include "foundation/Singlton.h"

namespace simmer {

/// The chain of envelopes that popularity earns. Claiming one unlocks the next.
class RenqihongbaoMgr : public Singlton<RenqihongbaoMgr> {
 public:
  enum class State { Lock, NoComplete, Arrive, GotReward };

  struct Info {
    int ID = 0;
    RenqihongbaoMgr::State State = RenqihongbaoMgr::State::Lock;
    SIMMER_FIELDS(ID, State)
  };

  struct Data {
    int RunningIndex = 1;
    OrderedMap<int, Info> Dic;
    SIMMER_FIELDS(RunningIndex, Dic)
  };

  RenqihongbaoMgr();
  void Init() {}
  void LoadData();
  void SaveData() const;
  void UnlockNext(int n);
  /// Marks the unlocked envelope if it has been reached. The caller saves.
  void CheckLocalData(int pops);
  /// Pays the envelope if it has been reached, and says whether it did.
  bool Claim(int id);

  Data GetData;

 private:
  void InitData();
};

}  // namespace simmer
