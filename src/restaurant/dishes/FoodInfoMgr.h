#pragma once

#include <map>
#include <vector>

#include "foundation/Singlton.h"
#include "restaurant/dishes/FoodData.h"
#include "restaurant/dishes/InfoSource.h"

namespace simmer {

class IFoodInfoGet : public IInfoTip<int>, public IExcelConfig {
 public:
  virtual std::vector<FoodLookInfo*> GetAllInfo() = 0;
  virtual FoodLookInfo& GetInfo(int id) = 0;
  virtual void UpdateInfo(int id, int lv, bool isUnlcok, DateTime nowTime) = 0;
};

/// The menu: one view of each dish, which stays where it is for the whole run and is refreshed when asked
/// for.
class FoodInfoMgr : public Singlton<FoodInfoMgr>, public IFoodInfoGet {
 public:
  /// In sheet order.
  std::vector<FoodLookInfo*> GetAllInfo() override;
  FoodLookInfo& GetInfo(int id) override;
  /// Starts the dish's research. It starts by the game clock, whatever `nowTime` says.
  void UpdateInfo(int id, int lv, bool isUnlcok, DateTime nowTime) override;
  /// Writes the dish, and reports its level to the seven-day dish event.
  void SetDataInfo(int id, int lv, bool isUnlock, bool isCanUse);
  /// Always fails: rows are read as they are needed.
  void LoadConfig() override;

 private:
  std::map<int, FoodLookInfo> views_;
};

}  // namespace simmer
