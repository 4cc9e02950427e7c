#pragma once

#include "foundation/MonoSingleton.h"
#include "people/staff/WaiterControl.h"

namespace simmer {

struct WaterData {
  /// How many waiters work.
  int num = 1;
  float moveSpeed = 1;
  SIMMER_FIELDS(num, moveSpeed)
};

/// Puts the saved number of waiters to work, when the restaurant starts and after an upgrade.
class WaiterManager : public MonoSingleton<WaiterManager> {
 public:
  /// Loads the record; a new one follows the waiters' level.
  void Init();
  /// Switches waiters on and gives them the saved speed. Nobody is ever switched off.
  void ShowWaiter();
  void UpdataPower(int num, float moveSpeed);
  void SaveData() const;

  std::vector<Ref<WaiterControl>> waiterControl;
  WaterData waterData;

  SIMMER_BIND(Component, waiterControl)

 private:
  void Start() override { ShowWaiter(); }
};

}  // namespace simmer
