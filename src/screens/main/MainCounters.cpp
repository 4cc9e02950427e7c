/*
 * Keeps the main screen's figures in step with the observables of GameDate. Awake subscribes the
 * balance texts, ReadBalances pushes the saved values through those observables, and Listen adds
 * the food and the cash desk. Whoever changes a balance must set its observable, or the text stays
 * old.
 */
#include "screens/main/MainCounters.h"

#include "engine/data/Numbers.h"
#include "foundation/text/GameUnit.h"
#include "restaurant/GameDate.h"
#include "restaurant/figures/DataGetMgr.h"
#include "restaurant/figures/IBaseMainPanelnfoGet.h"
#include "rewards/account/RedWithdrawData.h"
#include "rewards/economy/Money.h"
#include "rewards/piggy_bank/PiggyBankData.h"

namespace simmer {
namespace {

std::string Takings(double amount, int decimals, bool full) {
  return GameUnit::Unit(amount, decimals) + (full ? "(已满)" : "");
}

}  // namespace

SIMMER_COMPONENT(MainCounters);

void MainCounters::Awake() {
  GameDate& economy = GameDate::Instance();
  // The number passed in is ignored: the text shows the balance held in Data().
  economy.GameCoin.Subscribe(
      *this, [this, &economy](double) { totalText->SetText(GameUnit::Unit(economy.Data().Coin, 2)); });
  economy.HbCoin.Subscribe(*this, [this](float redCoins) {
    // Divided as double, so that the two decimals do not suffer from float rounding.
    hbCash->SetText("{}元", Fixed(static_cast<double>(redCoins) / kCoinsPerYuan, 2));
  });
  economy.PigCoin.Subscribe(*this, [this](int coins) { pigText->SetText("{}", coins); });
}

void MainCounters::ReadBalances() {
  GameDate& economy = GameDate::Instance();
  economy.GameCoin.Set(economy.Data().Coin);
  economy.HbCoin.Set(static_cast<float>(RedWithdrawData::Instance().redData.redIcon));
  economy.PigCoin.Set(PiggyBankData::Instance().pigData.deposit);
  // Has no subscription here, so it is as fresh as the last ReadBalances.
  averageText->SetText(DataGetMgr::MainPanelInfoGet().OutPutSpeed());
}

void MainCounters::Listen() {
  GameDate& economy = GameDate::Instance();
  economy.RemainFood.Subscribe(*this, [this](int food) { foodNum->SetText("{}", food); });

  // The observable gets the desk's present contents before the text starts to follow it.
  economy.CashierCoins.Set(economy.GetCashierDeskCoins());
  economy.CashierCoins.Subscribe(*this, [this, &economy](double coins) {
    cashierMoneyNum->SetText(Takings(coins, 2, economy.CashierDeskCoinIsFull()));
  });
  economy.CashierHb.Set(economy.GetCashierHb());
  economy.CashierHb.Subscribe(*this, [this, &economy](double redCoins) {
    CashierCoinsNum->SetText(Takings(redCoins, 0, economy.CashierHbIsFull()));
  });
}

}  // namespace simmer
