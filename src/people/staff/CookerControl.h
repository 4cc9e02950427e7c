#pragma once

#include "people/Person.h"
#include "people/kitchen/CookingMgr.h"
#include "people/skeletons/CookerSpineBase.h"

namespace simmer {

enum class CookerState { Cooker_Wait, Cooker_CookIng, Cooker_Send };

/// A cook: takes the oldest order whenever the counter has room, and puts the pot there.
class CookerControl : public Person<CookerSpineBase> {
 public:
  void CookerSend();

  /// Cooks 1 and 2 stand at stockpots, 3 and 4 at chopping boards.
  int CookerIndex = 1;
  /// Seconds a dish. A change reaches `CookTime` when a hot sale next begins or ends.
  float cookSpeed = 8;
  float CookTime = 0;
  Observable<CookerState> cookerState;

  SIMMER_BIND(Component, CookerIndex, cookSpeed)

 private:
  void OnEnable() override;
  void Start() override;
  void CheckOrders();
  void Cook();
  void ShowWork(bool isWorking);

  std::optional<CookingMgr::DishesInfo> dish_;
};

}  // namespace simmer
