#pragma once

#include "foundation/Singlton.h"
#include "people/skeletons/AdminSpineBase.h"
#include "people/skeletons/CookerSpineBase.h"
#include "people/skeletons/GameSpineBase.h"
#include "people/skeletons/SpineObj.h"
#include "people/skeletons/WaiterSpineBase.h"
#include "people/skeletons/WelComeSpineBase.h"

namespace simmer {

using GameSpineObj = SpineObj<GameSpineBase>;
using WaiterSpineObj = SpineObj<WaiterSpineBase>;
using CookerSpineObj = SpineObj<CookerSpineBase>;
using WelComeSpineObj = SpineObj<WelComeSpineBase>;
using AdminSpineObj = SpineObj<AdminSpineBase>;

/// Hands out skeleton holders: new ones to the staff, pooled ones to customers.
class SpineControl : public Singlton<SpineControl> {
 public:
  /// The holder that has been free the longest, as its last customer left it, or a new one.
  GameSpineObj GetNoUsing();
  void Recycle(const GameSpineObj& mObj);

  WaiterSpineObj GetWaiterObj() const { return WaiterSpineObj::Create("WaiterSpineObj"); }
  CookerSpineObj GetCookerObj(int /*id*/) const { return CookerSpineObj::Create("CookerSpineObj"); }
  WelComeSpineObj GetWelcomeObj() const { return WelComeSpineObj::Create("WelComeSpineObj"); }
  AdminSpineObj GetAdminObj() const { return AdminSpineObj::Create("AdminSpineObj"); }

 private:
  std::deque<GameSpineObj> free_;
};

}  // namespace simmer
