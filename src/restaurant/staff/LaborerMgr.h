#pragma once

#include <map>

#include "foundation/Singlton.h"
#include "restaurant/dishes/InfoSource.h"
#include "restaurant/staff/LaborerInfo.h"

namespace simmer {

class ILaborerMgr {
 public:
  virtual ~ILaborerMgr() = default;
  virtual LaborerInfo& GetInfo(LaborerData::RoleType type) = 0;
  virtual void UpdateInfo(LaborerData::RoleType type, int lv) = 0;
};

/// The staff: one view of each role, which stays where it is for the whole run and is refreshed when asked
/// for.
class LaborerMgr : public Singlton<LaborerMgr>,
                   public ILaborerMgr,
                   public IInfoTip<LaborerData::RoleType>,
                   public IExcelConfig {
 public:
  LaborerInfo& GetInfo(LaborerData::RoleType type) override;
  void UpdateInfo(LaborerData::RoleType type, int lv) override { LaborerData::UpdateData(type, lv); }
  void LoadConfig() override {}

 private:
  std::map<LaborerData::RoleType, LaborerInfo> views_;
};

}  // namespace simmer
