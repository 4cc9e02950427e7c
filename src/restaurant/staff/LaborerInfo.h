#pragma once

#include <string>

#include "restaurant/staff/LaborerData.h"

namespace simmer {

struct Sprite;

/// A staff role at its level, with what the next level costs and brings.
struct LaborerInfo {
  static constexpr int kMaxLv = 10;

  bool IsGetMaxLv() const { return Lv == kMaxLv; }

  LaborerData::RoleType type = LaborerData::RoleType::Chef;
  std::string SpriteID;
  std::string Name;
  int Lv = 1;
  std::string dir;
  std::string Tip;
  /// Seconds a dish for cooks, speed for waiters, seconds off the arrival interval for ushers, and coins of
  /// capacity for the cashier.
  float NowPower = 0;
  float NextPower = 0;
  int NeedPopularity = 0;
  double NextLvNeedCoins = 0;
  int Numbers = 0;  ///< How many cooks or waiters work.
  int NextNums = 0;
  const simmer::Sprite* Sprite = nullptr;  ///< Kept here by the screens.
};

}  // namespace simmer
