#pragma once

#include "restaurant/staff/LaborerInfo.h"

namespace simmer {

/// The rules of raising a staff role's level.
struct StaffShop {
  static const Sprite* PictureOf(LaborerInfo& info);
  /// Pays for the next level and puts it to work. The caller has checked the coins and the popularity.
  static void Upgrade(const LaborerInfo& info);
};

}  // namespace simmer
