/*
 * Keeps one running sum, loaded at construction and saved on every change.
 */
#include "screens/dialogs/HotSellTakings.h"

#include "engine/AppServices.h"
#include "engine/data/SaveStore.h"
#include "restaurant/GameDate.h"

namespace simmer {
namespace {

constexpr const char* kSaveKey = "HotSellTakings";

}  // namespace

HotSellTakings::HotSellTakings() : data_(Saves().LoadOr<Data>(kSaveKey)) {}

void HotSellTakings::Add(double coins) {
  data_.hotSellMoney += coins;
  Saves().Save(kSaveKey, data_);
}

void HotSellTakings::PayOut(int factor) {
  GameDate::Instance().AddCoins(factor * data_.hotSellMoney);
  // The assignment empties the sum and yields the empty record for saving, so a second payout
  // would add 0 coins.
  Saves().Save(kSaveKey, data_ = {});
}

}  // namespace simmer
