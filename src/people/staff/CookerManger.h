#pragma once

#include "foundation/MonoSingleton.h"
#include "people/staff/CookerControl.h"

namespace simmer {

struct CookerData {
  /// How many cooks work.
  int num = 1;
  /// Seconds a dish.
  float cookSpeed = 8;
  SIMMER_FIELDS(num, cookSpeed)
};

/// Puts the saved number of cooks to work, when the restaurant starts and after an upgrade.
class CookerManger : public MonoSingleton<CookerManger> {
 public:
  /// Loads the record; a new one follows the chef's level.
  void Init();
  /// Switches cooks on and gives them the saved time. Nobody is ever switched off.
  void ShowCooker();
  /// Starts one more timer on which a cook speaks, so the kitchen grows chattier with every upgrade.
  void RandomTalkBox();
  void UpdataPower(int num, float cookSpeed);
  void SaveData() const;

  std::vector<Ref<CookerControl>> mCookerList;
  /// The cooks at work.
  std::vector<Ref<CookerControl>> NowmCookerList;
  CookerData cookerData;

  SIMMER_BIND(Component, mCookerList)

 private:
  void Start() override { ShowCooker(); }
};

}  // namespace simmer
