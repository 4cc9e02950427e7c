/*
 * Applies the rules of the restaurant's economy to the record in MGlobalData. A balance changes in
 * the record first; its observable is then set to the new total, not to the difference, and the
 * record is saved. Paying customers feed the coins and the cash desk, and the desk is emptied into
 * the player's balances by methods of its own. Gifts, limits and intervals are worked out from
 * dish prices and the game's tables.
 */
#include "restaurant/GameDate.h"

#include <algorithm>
#include <cmath>

#include "bridge/analytics/UmengDisMgr.h"
#include "bridge/clock/GameClock.h"
#include "config/GameTableExtension.h"
#include "config/rows/Config_scense.h"
#include "foundation/IDebug.h"
#include "people/customers/CharacterManager.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/dishes/FoodData.h"
#include "restaurant/inflow/DoorCount.h"
#include "restaurant/player/Config_CustomerCash.h"
#include "restaurant/player/Popularity.h"
#include "rewards/account/RedWithdrawData.h"
#include "rewards/economy/Money.h"

namespace simmer {
namespace {

// As a float this is a hair above a tenth, so a payment of 30 cannot come out just under 3 and be
// cut to 2.
constexpr double kDeskShare = 0.1f;
// The queue is full from the fifth customer on.
constexpr size_t kComfortableQueue = 4;
constexpr int kStepsToEnvelope = 10;

float RedCapacity() { return static_cast<float>(Tables().At<Config_scense>(1).MaxStorageRed); }

/// The dearest dish's price times a factor: one for each band of prices, and the last for all above.
double GiftOf(const std::array<int, 4>& factors) {
  constexpr double kBandWidth = 1000;
  const double price = FoodData::FoodMaxPrice();
  if (price <= 0) return 0;
  // A band includes its upper end: in RandomCoin a price of 1000 is in band 0 and gives 1000 * 20
  // = 20000, while 1001 is in band 1 and gives 1001 * 50 = 50050. The return above keeps the index
  // from wrapping below zero.
  const auto band = static_cast<size_t>(std::ceil(price / kBandWidth)) - 1;
  return price * factors[std::min(band, factors.size() - 1)];
}

}  // namespace

// MGlobalData is declared before the observables, so the record is already loaded when they take
// their first values from it. Keep that order.
GameDate::GameDate()
    : GameCoin(Data().Coin),
      HbCoin(Data().Rmb),
      GamePopupopular(Data().popularity),
      PlayingLevel(Data().PlayingLevel),
      RemainFood(Data().Energy_Food) {}

void GameDate::AddCoins(double num) {
  Data().Coin += num;
  GameCoin.Set(Data().Coin);
  SaveData();
}

void GameDate::AddHb(float num) {
  Data().Rmb += num;
  HbCoin.Set(Data().Rmb);
  SaveData();
}

void GameDate::AddRewardCoin(int coin) {
  Data().RewardCoin += coin;
  SaveData();
}

void GameDate::AddPopular(double num) {
  if (Build().variant != 1) return;
  IDebug::Log(fmt::format("增加人气:{}", num));
  // Looked up before the addition, as the test adds `num` itself and would otherwise count it
  // twice. Null means that there is no further grade to celebrate.
  const Config_PopLevel* next = Popularity::NextGrade(Data().popularity);
  if (next && Data().popularity + num >= next->NeedPop) Popularity::CelebrateGrade(*next);
  Data().popularity += num;
  GamePopupopular.Set(Data().popularity);
  if (num != 0) SaveData();
}

void GameDate::AddFood(int value) {
  // The sum is made in 64 bits so that it cannot overflow. With 90 in stock and room for 100,
  // adding 20 gives 100 and taking 120 gives 0. What exceeds the capacity is lost, so call
  // AddFoodMax before adding food that needs the new room.
  const std::int64_t wanted = std::int64_t{GetFood()} + value;
  Data().Energy_Food = static_cast<int>(std::clamp<std::int64_t>(wanted, 0, std::max(Data().FoodMax, 0)));
  RemainFood.Set(GetFood());
  if (value != 0) SaveData();

  // The logs get the amount asked for, sign included, not the amount that fitted.
  if (value > 0) {
    MainGameMgr::Instance().Log_GetFood(value);
  } else {
    MainGameMgr::Instance().Log_UseFood(value);
  }
}

void GameDate::AddFoodMax(int addNum) {
  Data().FoodMax += addNum;
  SaveData();
  IDebug::LogError(fmt::format("食品柜上限:{}->{}", addNum, Data().FoodMax));
}

void GameDate::AddEarnMax(double addNum) {
  Data().Earn_Max += addNum;
  SaveData();
}

void GameDate::CashierDeskAddCoins(double value) {
  AddCoins(value);
  // A payment of 57 leaves 5 at the desk; one of 9 leaves nothing. Returning early loses nothing,
  // since AddCoins has already saved the payment.
  const double share = std::trunc(value * kDeskShare);
  if (share < 1 || CashierDeskCoinIsFull()) return;

  Data().CashierDeskCoins = std::min(GetCashierDeskCoins() + share, GetEarnMax());
  Data().CashierDeskAllCoins += share;
  SaveData();
  CashierCoins.Set(GetCashierDeskCoins());
  IDebug::LogError(fmt::format("当前收银台的钱币数量:{}", GetCashierDeskCoins()));
}

void GameDate::CashierDeskCoinToCoins() {
  // The desk is emptied before AddCoins runs, so its one save covers both sides of the move.
  AddCoins(std::exchange(Data().CashierDeskCoins, 0));
  CashierCoins.Set(0);
}

void GameDate::CashierAddHb(float value) {
  IDebug::LogError(fmt::format("收银台红包数量增加:{}", value));
  if (value <= 0) return;

  // Only what fits is added and counted: with 9.5 at the desk and room for 10, a value of 2 adds
  // 0.5.
  const float added = std::clamp(GetCashierHb() + value, 0.0f, RedCapacity()) - GetCashierHb();
  Data().CashierHb += added;
  Data().CashierAllHb += added;
  SaveData();
  CashierHb.Set(GetCashierHb());
  IDebug::LogError(fmt::format("{}当前收银台的红包数量:{}", added, GetCashierHb()));
}

bool GameDate::CashierHbIsFull() const { return GetCashierHb() >= RedCapacity(); }

void GameDate::CashierHbToHb() {
  // Handed over in whole red coins, 12 for 12.7, and read before the desk is set to zero.
  RedWithdrawData::Instance().UpdateRedIcon(static_cast<int>(GetCashierHb()));
  Data().CashierHb = 0;
  SaveData();
  CashierHb.Set(0);
}

int GameDate::RandomCashierHB() const {
  // Nothing here is random: the balance in whole yuan picks a row of the table. NowMin belongs to
  // a row and NowMax to the next; a balance that no row covers takes the last row, and an empty
  // table gives 0.
  const int wholeYuan = RedWithdrawData::Instance().redData.redIcon / kCoinsPerYuan;
  const auto yuan = static_cast<float>(wholeYuan);
  const auto& bands = Tables().GetList<Config_CustomerCash>();
  for (const Config_CustomerCash& band : bands) {
    if (band.NowMin <= yuan && yuan < band.NowMax) return band.CustomerCash;
  }
  return bands.empty() ? 0 : bands.back().CustomerCash;
}

double GameDate::RandomCoin() const { return GiftOf({20, 50, 150, 200}); }

// At a price of 2500, band 2, this gives 2500 * 70 = 175000, where RandomCoin gives 375000.
double GameDate::RandomPopLvCoin() const { return GiftOf({10, 25, 70, 100}); }

void GameDate::SetEnterClient(bool add, int num) {
  if (add) {
    DoorCount::CountIn(num);
  } else {
    DoorCount::CountOut(num);
  }
}

bool GameDate::CustomerIsMax() const {
  // While no CharacterManager exists there is no queue, so it is not full.
  const CharacterManager* guests = CharacterManager::Existing();
  return guests && guests->linUp.size() > kComfortableQueue;
}

void GameDate::SetPlayingLevel(int level) {
  Data().PlayingLevel = level;
  PlayingLevel.Set(level);
  SaveData();
}

void GameDate::ReduceComeTime(float time) {
  Data().CustomerEnterInterval -= time;
  SaveData();
}

void GameDate::InitComeTime() {
  // Zero means not yet set. Any other value is kept, so that what ReduceComeTime took off survives
  // later calls.
  if (Data().CustomerEnterInterval != 0) return;
  Data().CustomerEnterInterval = Tables().At<Config_scense>(1).CustomerEnterInterval;
  SaveData();
}

void GameDate::CountTowardsEnvelope(int& counter, const std::string& feature) {
  // `counter` refers to a field of the record itself, so the save below stores it. The step from 9
  // to 10 starts the count over; while a level runs, no envelope opens for it.
  if (++counter >= kStepsToEnvelope) {
    counter = 0;
    if (MainGameMgr::Instance().IsRunningGameScense.Get()) return;
    UmengDisMgr::Instance().CountOnNumber(feature + "_show");
    // The feature's name is copied into the callback, which may run after this method has
    // returned.
    MainGameMgr::Instance().ShowHBOpenPanel(
        feature + "_video", {}, [feature] { UmengDisMgr::Instance().CountOnNumber(feature + "_get"); });
  }
  SaveData();
}

double GameDate::OnLineTimes() const {
  const DateTime entered = GameClock::EnterGameTime();
  const DateTime now = GameClock::NowTime();
  // The fraction is kept: 90 seconds are 1.5 minutes.
  const double minutes = (now - entered).TotalMinutes();
  IDebug::Log(fmt::format("进入游戏事件{}当前时间{}", entered.ToString(), now.ToString()));
  IDebug::Log(fmt::format("当前累计在线时长{}分钟", minutes));
  return minutes;
}

}  // namespace simmer
