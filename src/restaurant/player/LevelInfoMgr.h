#pragma once

#include "engine/time/Observable.h"
#include "foundation/Singlton.h"
#include "restaurant/player/pebblor_lvInfo.h"

namespace simmer {

/// The player's experience, and the level that it stands for.
class LevelInfoMgr : public Singlton<LevelInfoMgr> {
 public:
  struct Data {
    int PlayerEx = 0;
    SIMMER_FIELDS(PlayerEx)
  };

  static constexpr const char* Localkey = "LevelInfoMgr_key";

  LevelInfoMgr() { LoadData(); }
  void Init();
  void LoadData();
  void Savedata() const;

  /// Experience beyond the table stands at the last level.
  const pebblor_lvInfo& GetConfigInfoOnEx(int ex) const;
  /// Progress within the level, from 0 to 1.
  float GetLvSchdule(int ex) const;
  void AddEx(int value);
  int GetEXOnPasslevel() const { return GetConfigInfoOnEx(GetData.PlayerEx).ExpOneLevl; }
  int GetExOnVideo() const { return GetConfigInfoOnEx(GetData.PlayerEx).ExpOneVideo; }

  Data GetData;
  // Both are 0 until Init.
  Observable<int> PlayerEX;
  Observable<int> PlayerLv;

 private:
  void Announce();
};

}  // namespace simmer
