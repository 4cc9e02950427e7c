/*
 * Remembers which dish milestones have been used, so that one opens the panel a single time.
 * TakeMilestone first waits for the opening milestone and from then on looks for dishes at the top
 * level; it saves just when something was marked.
 */
#include "restaurant/manager/HuoguoAutoShowPanelData.h"

#include "config/GameTableExtension.h"
#include "config/rows/Config_Dishes.h"
#include "engine/AppServices.h"
#include "restaurant/dishes/FoodData.h"

namespace simmer {
namespace {

FoodData::Data StateOf(int dish) {
  const FoodData::Data* state = FoodData::GetInfo(dish);
  return state ? *state : FoodData::Data{};
}

}  // namespace

void HuoguoAutoShowPanelData::LoadData() {
  GetData = Saves().LoadOr<Data>(key);
  if (!Saves().Has(key)) SaveData();
}

void HuoguoAutoShowPanelData::SaveData() const { Saves().Save(key, GetData); }

bool HuoguoAutoShowPanelData::TakeMilestone() {
  const bool reached = GetData.IsFirstGuide ? MarkTopLevelDish() : MarkFirstMilestone();
  if (reached) SaveData();
  return reached;
}

bool HuoguoAutoShowPanelData::MarkFirstMilestone() {
  const FoodData::Data first = StateOf(1);
  // Unlocking dish 2 is enough, even if dish 1 is below the top level.
  GetData.IsFirstGuide = (first.IsUnlock && first.Lv == FoodLookInfo::kMaxLv) || StateOf(2).IsUnlock;
  return GetData.IsFirstGuide;
}

bool HuoguoAutoShowPanelData::MarkTopLevelDish() {
  const auto& dishes = Tables().GetList<Config_Dishes>();
  // Skips the first row. One dish is marked per call, so two that reach the top together take two
  // calls.
  for (size_t row = 1; row < dishes.size(); ++row) {
    const int id = dishes[row].ID;
    if (StateOf(id).Lv != FoodLookInfo::kMaxLv || GetData.mDic_Tip.ValueOr(id)) continue;
    GetData.mDic_Tip.Set(id, true);
    return true;
  }
  return false;
}

}  // namespace simmer
