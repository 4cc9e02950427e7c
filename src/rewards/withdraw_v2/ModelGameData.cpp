/*
 * Keeps two red-coin balances and their lifetime totals in one saved record, and sets up a list of
 * withdrawal tiers for each. The Add methods change the record and save it before they return;
 * those for coins also publish the new balance through its observable, from which the counters
 * take their text.
 */
#include "rewards/withdraw_v2/ModelGameData.h"

#include "config/GameTableExtension.h"
#include "engine/AppServices.h"
#include "foundation/IDebug.h"
#include "rewards/wallet/Config_Big.h"
#include "rewards/withdraw_v2/Withdraw2Rows.h"

namespace simmer::Assets::Script::UI::WithdrawV2 {
namespace {

// Copies a sheet's rows into the common tier type, so that one class can serve both sheets. Row
// must have the six columns read here.
template <class Row>
std::vector<ConfigBase> TiersOf() {
  std::vector<ConfigBase> tiers;
  for (const Row& row : Tables().GetList<Row>())
    tiers.push_back({row.ID, row.value, row.basekey, row.Max, row.IsReset, row.IsTrue});
  return tiers;
}

void Trace(std::string_view change, int value, int total) {
  IDebug::Log(fmt::format(">>>>红包系统2:{}+{}={}", change, value, total));
}

}  // namespace

ModelGameData::ModelGameData() : mData(Saves().LoadOr<Data>(key)) {
  SaveData();
  SmallRedCoinValue.Set(mData.SmallRedCoin);
  BigRedCoinValue.Set(mData.BigRedCoin);
  // A list loads its record under this key on first use and fills it from its tiers, so both are
  // set here before anyone can ask for it.
  GetSmallWithdraw.SetDataKey("SmallWithdraw");
  GetSmallWithdraw.SetConfigInfo(TiersOf<Config_Small>());
  GetBigWithdraw.SetDataKey("BigWithdraw");
  GetBigWithdraw.SetConfigInfo(TiersOf<Config_Big>());
}

void ModelGameData::SaveData() const { Saves().Save(key, mData); }

void ModelGameData::AddSmallRedCoin(int value) {
  mData.SmallRedCoin += value;
  // Spending lowers the balance but not the total: +50 and then -20 leave 30 held and 50 in total.
  mData.AllSmallRedCoin += std::max(value, 0);
  SmallRedCoinValue.Set(mData.SmallRedCoin);
  mData.IsUseFirst = true;
  Trace("AddSmallRedCoin", value, mData.SmallRedCoin);
  SaveData();
}

void ModelGameData::AddBigRedCoin(int value) {
  mData.BigRedCoin += value;
  mData.AllBigRedCoin += std::max(value, 0);
  BigRedCoinValue.Set(mData.BigRedCoin);
  Trace("AddBigRedCoin", value, mData.BigRedCoin);
  SaveData();
}

void ModelGameData::AddVideos(int value) {
  mData.AllVideos += value;
  Trace("Addvideo", value, mData.AllVideos);
  SaveData();
}

}  // namespace simmer::Assets::Script::UI::WithdrawV2
