#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/time/Observable.h"
#include "foundation/Singlton.h"

namespace simmer {

struct OrderSystemData {
  int nowCustomer = 0;
  int targetCustomer = 10;
  int nowTwistNum = 0;
  /// The targets by the number of draws made; the last one stays.
  std::vector<int> tarGetNumList{10, 15, 20};
  SIMMER_FIELDS(nowCustomer, targetCustomer, nowTwistNum, tarGetNumList)
};

/// Counts the customers seated since the last capsule draw.
class OrderSystem : public Singlton<OrderSystem> {
 public:
  OrderSystem() { LoadData(); }

  void Init() { LoadData(); }
  void LoadData();
  void SaveData() const;

  /// Counts only below the target.
  void AddCusFill(int addNum);
  /// Counts draws, and starts again toward the next target.
  void AddTwisteNums(int num);

  OrderSystemData mdata;
  /// Follows the changes of `nowCustomer`, from 0 at every launch.
  Observable<int> customerNums;
};

}  // namespace simmer
