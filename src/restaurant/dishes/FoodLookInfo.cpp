/*
 * Builds a dish view from its sheet row, prices it by level and compares it with the saved
 * research state.
 */
#include "restaurant/dishes/FoodLookInfo.h"

#include "config/rows/Config_Dishes.h"
#include "engine/gfx/Assets.h"
#include "engine/gfx/SpriteLibrary.h"
#include "restaurant/dishes/FoodData.h"

namespace simmer {

FoodLookInfo FoodLookInfo::FromRow(const Config_Dishes& row) {
  FoodLookInfo info;
  info.ID = row.ID;
  info.SpriteID = row.imageName;
  info.Name = row.name;
  info.Dir = row.dir;
  info.Price = row.Price;
  info.NeedCoins = row.NeedCoin;
  info.RewardPopularity = row.Reward_Popular;
  info.NeedPopularity = row.NeedPopular;
  info.NeedChushiLv = row.NeedChefLv;
  info.ResearchTime = row.NeedTime;
  info.needFood = row.NeedFood;
  return info;
}

// With a Price of 10, level 2 sells at 15 and level 3 at 20; any other level sells at 10.
double FoodLookInfo::GetPrice(int nowLv) const { return Price * FactorOf(nowLv); }

const Sprite* FoodLookInfo::GetSprite() {
  // Looked up at first use and then kept; while the pointer is null, each call looks again.
  if (!Sprite) Sprite = Sprites().Find(std::string(mBasePath) + SpriteID);
  return Sprite;
}

bool FoodLookInfo::DataIsUpdate(bool apply) {
  const FoodData::Data* saved = FoodData::GetInfo(ID);
  // A dish never written counts as unchanged, and so does one whose level alone differs.
  if (!saved || (saved->IsUnlock == IsUnlock && saved->IsCanUse == IsCanUse)) return false;
  if (apply) {
    IsUnlock = saved->IsUnlock;
    IsCanUse = saved->IsCanUse;
  }
  return true;
}

}  // namespace simmer
