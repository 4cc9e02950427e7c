#pragma once

#include "foundation/MonoSingleton.h"
#include "restaurant/staff/LaborerInfo.h"

namespace simmer {

/// The list of staff roles, built on the first visit of its tab.
class StaffAreaControl : public Component {
 public:
  /// Null until the management screen has been opened.
  static StaffAreaControl* Instance() { return InstanceOf<StaffAreaControl>(); }

  void InitValues();
  void CreatAreaItem();
  void RefrishItem();

  std::vector<LaborerInfo*> laborerAllInfos;

 private:
  void Awake() override { InstanceOf<StaffAreaControl>() = this; }
};

}  // namespace simmer
