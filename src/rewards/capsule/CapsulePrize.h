#pragma once

#include "engine/core/Fields.h"

namespace simmer {

/// The numbers also name the capsules' sprites.
enum class CapsulePrize { PhoneFragments = 1, TabletFragments, RedCoins, Cash };

/// What a drawn capsule holds.
struct CapsuleWin {
  CapsulePrize prize = CapsulePrize::RedCoins;
  int count = 0;   ///< Of fragments or red coins.
  float yuan = 0;  ///< Of cash.
  SIMMER_FIELDS(prize, count, yuan)
};

}  // namespace simmer
