/*
 * Checks, pays for and records the research and upgrades of dishes, and leaves all drawing to the
 * dialogs. Popularity is credited at the time of purchase; the visit flag only tells ManagePanel
 * to play the flight later.
 */
#include "screens/manage/dishes/DishShop.h"

#include "restaurant/GameDate.h"
#include "restaurant/dishes/FoodInfoMgr.h"
#include "restaurant/staff/LaborerData.h"
#include "rewards/plan/SevenWithdrawDataMgr.h"
#include "screens/manage/ManagePanel.h"
#include "screens/manage/Spending.h"
#include "ui/tips/ShowPublicTip.h"

namespace simmer {

bool DishShop::LacksChef(const FoodLookInfo& dish) {
  return LaborerData::GetData(LaborerData::RoleType::Chef).Lv < dish.NeedChushiLv;
}

// The order decides which tip the player sees: one who lacks both coins and chef level is told
// about the coins.
std::optional<std::string_view> DishShop::WhyNoResearch(const FoodLookInfo& dish) {
  if (Shortfall(dish.NeedCoins) > 0) return kCoinsShortTip;
  if (LacksChef(dish)) return "厨师等级不足~";
  if (LacksPopularity(dish.NeedPopularity)) return kPopularityShort;
  return std::nullopt;
}

void DishShop::Research(FoodLookInfo& dish) {
  if (const auto refusal = WhyNoResearch(dish)) return ShowPublicTip::Instance().Show(*refusal);
  FoodData::UpdateData(dish.ID, dish.Lv, true, FoodData::GetNowTime(), dish.GetSeconds());
  dish.DataIsUpdate(true);
  GameDate::Instance().UseCoins(dish.NeedCoins);
  CountForQuest(Purchase::Research);
  if (dish.Lv == 1) GameDate::Instance().AddPopular(dish.RewardPopularity);
}

bool DishShop::Upgrade(int id) {
  const FoodLookInfo& dish = FoodInfoMgr::Instance().GetInfo(id);
  if (dish.IsMaxLv()) return false;
  // `dish` is a reference to the manager's record and not a copy, so the cost and the new level
  // are taken before SetDataInfo writes that level.
  const double cost = dish.GetNextLvNeedCoins();
  if (Shortfall(cost) > 0) {
    ShowPublicTip::Instance().Show(kCoinsShortTip);
    return false;
  }

  const int level = dish.Lv + 1;
  GameDate::Instance().UseCoins(cost);
  FoodInfoMgr::Instance().SetDataInfo(id, level, true, true);
  if (level == FoodLookInfo::kMaxLv) SevenWithdrawDataMgr::Instance().AddTaskData(kPlanTopLevelDish, 1);
  GameDate::Instance().AddPopular(dish.RewardPopularity);
  ManagePanel::isFlyRenqi() = true;
  CountForQuest(Purchase::DishLevel);
  return true;
}

// The level is written back unchanged. No popularity is added here, since Research has already
// credited it for a dish at level 1.
void DishShop::FinishResearch(int id) {
  FoodData::SetData(id, FoodInfoMgr::Instance().GetInfo(id).Lv, true, true);
  ManagePanel::isFlyRenqi() = true;
}

int DishShop::SecondsLeft(int id) { return FoodData::CountdownSeconds(id); }

}  // namespace simmer
