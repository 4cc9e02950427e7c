/*
 * Keeps the daily uses of the offer for missing coins under one save key.
 */
#include "rewards/offers/MoneyNotEnoughDataManger.h"

#include "rewards/offers/DailyUses.h"

namespace simmer {
namespace {

constexpr const char* kSaveKey = "MoneyNotEnoughData_Key";

}  // namespace

void MoneyNotEnoughDataManger::LoadData() {
  // A first record starts with 10 uses; one from another day is refilled to 3.
  mdata = LoadDailyUses(kSaveKey, &MoneyNotEnoughData::freeNums, &MoneyNotEnoughData::LastResetTime);
}

void MoneyNotEnoughDataManger::SaveData() const { Saves().Save(kSaveKey, mdata); }

void MoneyNotEnoughDataManger::UseFreeNums() {
  if (mdata.freeNums > 0) --mdata.freeNums;
  SaveData();
}

}  // namespace simmer
