/*
 * Loads, saves and spends a gift's daily uses; UseFreeNums sets no lower limit, so IsCanClick has
 * to be checked first.
 */
#include "rewards/offers/GetMoneyDataManager.h"

#include "rewards/offers/DailyUses.h"

namespace simmer {

void GiftAllowance::LoadData() {
  mdata = LoadDailyUses(key_, &GetMoneyData::DayFreeNums, &GetMoneyData::LastUpdateTime);
}

void GiftAllowance::SaveData() const { Saves().Save(key_, mdata); }

void GiftAllowance::UseFreeNums(int num) {
  mdata.DayFreeNums -= num;
  SaveData();
}

}  // namespace simmer
