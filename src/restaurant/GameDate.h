#pragma once

#include "engine/time/Observable.h"
#include "foundation/Singlton.h"
#include "restaurant/GlobalData.h"

namespace simmer {

/// The economy: every change of the central record, saved at once and announced to the screens.
class GameDate : public Singlton<GameDate> {
 public:
  GameDate();
  void Init() {}

  /// Short for `MGlobalData.GetData` and `MGlobalData.SaveData()`.
  BaseData& Data() { return MGlobalData.GetData; }
  const BaseData& Data() const { return MGlobalData.GetData; }
  void SaveData() const { MGlobalData.SaveData(); }

  // Balances. Nothing is refused: a caller checks the balance before it spends.
  void AddCoins(double num);
  void UseCoins(double num) { AddCoins(-num); }
  void AddHb(float num);
  void UseHb(float num) { AddHb(-num); }
  void AddRewardCoin(int coin);
  /// Acts only in variant 1, where reaching the next grade offers its coins.
  void AddPopular(double num);

  // Food, which stays between 0 and the capacity.
  void AddFood(int value);
  int GetFood() const { return Data().Energy_Food; }
  bool FoodIsMax() const { return GetFood() >= Data().FoodMax; }
  void AddFoodMax(int addNum);

  // The cash desk.
  void AddEarnMax(double addNum);
  double GetEarnMax() const { return Data().Earn_Max; }
  /// A customer pays: all of it goes to the coins, and a tenth more waits at the desk.
  void CashierDeskAddCoins(double value);
  double GetCashierDeskCoins() const { return Data().CashierDeskCoins; }
  bool CashierDeskCoinIsFull() const { return GetCashierDeskCoins() >= GetEarnMax(); }
  void CashierDeskCoinToCoins();
  void CashierAddHb(float value);
  float GetCashierHb() const { return Data().CashierHb; }
  bool CashierHbIsFull() const;
  void CashierHbToHb();
  /// The red coins that one paying customer leaves.
  int RandomCashierHB() const;

  // Gifts, which grow with the price of the dearest dish.
  double RandomCoin() const;
  double RandomPopLvCoin() const;

  // The door. None of this is saved by itself.
  void SetClientIsCanEnter(bool can) { Data().ClientIsCanEnter = can; }
  void SetAdminClientIsCanEnter(bool can) { Data().AdminIsCanEnter = can; }
  /// Counts customers in as they appear, and out as they sit down or turn back.
  void SetEnterClient(bool add, int num);
  bool CustomerIsMax() const;

  int GetPlayingLevel() const { return Data().PlayingLevel; }
  void SetPlayingLevel(int level);
  void ReduceComeTime(float time);
  void InitComeTime();

  // Every tenth paying customer, and every tenth review star, brings a red envelope.
  void TotleReciveCustomer() { CountTowardsEnvelope(Data().ReceiveCustomer, "zd_hb"); }
  void TotleHaoPing() { CountTowardsEnvelope(Data().ReceiveHaoPing, "hp_hb"); }
  /// Minutes since the game was entered.
  double OnLineTimes() const;

  GlobalData MGlobalData;
  Observable<double> GameCoin;
  Observable<float> HbCoin;
  Observable<double> GamePopupopular;
  Observable<int> PlayingLevel;
  Observable<int> RemainFood;
  // The main screen seeds these three.
  Observable<double> CashierCoins;
  Observable<double> CashierHb;
  Observable<int> PigCoin;

 private:
  void CountTowardsEnvelope(int& counter, const std::string& feature);
};

}  // namespace simmer
