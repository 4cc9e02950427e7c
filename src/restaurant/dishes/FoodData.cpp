/*
 * Keeps the saved record of the dishes in one store per app, loaded on first access. `SetData` and
 * `UpdateData` write their changes back at once. The end of a dish's wait is not an event: it is
 * worked out from the unlock time and the seconds needed whenever `GetInfo` reads the dish.
 */
#include "restaurant/dishes/FoodData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bridge/analytics/UmengDisMgr.h"
#include "bridge/clock/GameClock.h"
#include "config/GameTableExtension.h"
#include "config/rows/Config_Dishes.h"
#include "engine/App.h"
#include "engine/AppServices.h"
#include "engine/data/SaveStore.h"
#include "foundation/IDebug.h"
#include "restaurant/dishes/FoodInfoMgr.h"

namespace simmer {
namespace {

constexpr std::string_view kSaveKey = "FoodData_Localkey";
constexpr int kFirstDish = 1;

using Entries = OrderedMap<int, FoodData::Data>;

// Repairs a loaded save: a level of 0 becomes 1, one above `kMaxLv` is cut to it, and dishes
// without a table row are dropped.
void Mend(Entries& dishes) {
  for (const int id : dishes.Keys()) {
    dishes[id].Lv = std::clamp(dishes[id].Lv, 1, FoodLookInfo::kMaxLv);
    if (!Tables().Get<Config_Dishes>(id)) dishes.Remove(id);
  }
}

struct DishRecord {
  // `LoadData` comes back through `Dishes()` while this constructor runs, so `Get` has to hand out
  // the record already. `entries` is ready by then, as members are built before the body.
  DishRecord() { FoodData::LoadData(); }
  Entries entries;
};

Entries& Dishes() { return App::Current().Get<DishRecord>().entries; }

double SecondsGone(const FoodData::Data& dish) {
  return (FoodData::GetNowTime() - dish.UnlockTime).TotalSeconds();
}

double SecondsLeft(const FoodData::Data& dish) { return dish.UnlockNeedTime - SecondsGone(dish); }

}  // namespace

void FoodData::Init() { Dishes(); }

void FoodData::LoadData() {
  Dishes() = Saves().LoadOr<Entries>(kSaveKey, {}, Mend);
  // An empty store gets the first dish, unlocked and usable, so the player is not left without
  // one.
  if (Dishes().empty()) SetData(kFirstDish, 1, true, true);
}

void FoodData::SaveData() { Saves().Save(kSaveKey, Dishes()); }

void FoodData::SetData(int id, int lv, bool isUnlock, bool isCanUse) {
  Data& dish = Dishes()[id];
  dish.IsUnlock = isUnlock;
  dish.Lv = lv;
  dish.IsCanUse = isCanUse;
  SaveData();
}

void FoodData::UpdateData(int id, int lv, bool isUnlock, DateTime nowTime, int mUnlockNeedTime) {
  Data& dish = Dishes()[id];
  // Reads the old `IsUnlock`, so it has to stay above the next line. A first unlock with `lv` 3
  // gives level 1; the same call again gives 3.
  dish.Lv = dish.IsUnlock ? lv : 1;
  dish.IsUnlock = isUnlock;
  dish.UnlockTime = nowTime;
  dish.UnlockNeedTime = mUnlockNeedTime;
  SaveData();
  UmengDisMgr::Instance().CountOnPeoples("level_dishes", fmt::format("id:{},lv:{}", id, dish.Lv));
}

const FoodData::Data* FoodData::GetInfo(int id) {
  Data* dish = Dishes().Find(id);
  // Changed in memory without saving; the stored times lead to the same result after a restart.
  if (dish && !dish->IsCanUse && SecondsLeft(*dish) <= 0) dish->IsCanUse = true;
  return dish;
}

const FoodData::Data* FoodData::GetInfo(int id, int& remainTime) {
  const Data* dish = GetInfo(id);
  remainTime = dish && !dish->IsCanUse ? static_cast<int>(SecondsLeft(*dish)) : 0;
  return dish;
}

int FoodData::CountdownSeconds(int id) {
  const Data* dish = GetInfo(id);
  if (!dish || dish->IsCanUse) return 0;
  // Rounds up where `remainTime` rounds down: with 60 seconds needed and 10.4 gone, this gives 50
  // and the other 49. It therefore stays at 1 or more until the dish is usable.
  return dish->UnlockNeedTime - static_cast<int>(std::floor(SecondsGone(*dish)));
}

std::vector<int> FoodData::UsableIds() {
  std::vector<int> ids = Dishes().Keys();
  std::erase_if(ids, [](int id) { return !GetInfo(id)->IsCanUse; });
  return ids;
}

DateTime FoodData::GetNowTime() { return GameClock::NowTime(); }

FoodLookInfo& FoodData::FoodMaxInfo() {
  int dearest = kFirstDish;
  for (const auto& [id, dish] : Dishes()) {
    // Takes the highest id as the dearest, which holds only while prices rise with the ids.
    // Unlocked dishes that are still waiting count too.
    if (dish.IsUnlock) dearest = std::max(dearest, id);
  }
  IDebug::Log(fmt::format("当前拥有最贵菜品id{}", dearest));
  return FoodInfoMgr::Instance().GetInfo(dearest);
}

double FoodData::FoodMaxPrice() {
  const double price = FoodMaxInfo().GetPrice();
  IDebug::Log(fmt::format("菜品jiage{}", price));
  return price;
}

}  // namespace simmer
