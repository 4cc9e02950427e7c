/*
 * Loads the economy's record, mends values out of range and resets what holds for one run; saving
 * writes the whole record under one key.
 */
#include "restaurant/GlobalData.h"

#include "config/GameTableExtension.h"
#include "config/rows/Config_scense.h"
#include "engine/AppServices.h"
#include "foundation/IDebug.h"

namespace simmer {

namespace {

void Mend(BaseData& data) {
  data.PlayingLevel = std::max(data.PlayingLevel, 1);
  data.Coin = std::max(data.Coin, 0.0);
  // These end up in whole numbers.
  for (double* amount : {&data.popularity, &data.Earn_Max, &data.CashierDeskCoins})
    *amount = std::clamp<double>(*amount, 0, kLargestSavedCount);
}

}  // namespace

BaseData::BaseData() {
  // The tables must be loaded before the first BaseData is made, even one that a load then
  // replaces.
  const auto& start = Tables().At<Config_scense>(1);
  Coin = start.InitialCash;
  popularity = start.InitialPop;
  Earn_Max = start.MaxStorageCoin;
}

void GlobalData::LoadData() {
  if (!Saves().Has(mLocalKey)) IDebug::Log("mBaseData为空");
  GetData = Saves().LoadOr<BaseData>(mLocalKey, {}, Mend);
  // Set after loading, because the save also holds the last run's door flags and counts.
  GetData.ClientIsCanEnter = true;
  GetData.AdminIsCanEnter = false;
  GetData.EnterClient = GetData.AdminClient = GetData.AttractClient = 0;
}

void GlobalData::SaveData() const { Saves().Save(mLocalKey, GetData); }

}  // namespace simmer
