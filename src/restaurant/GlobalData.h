#pragma once

#include <optional>
#include <string>

#include "engine/core/Fields.h"

namespace simmer {

/// The restaurant's economy and running counters.
struct BaseData {
  /// A new player's record, with the starting values of the scene sheet.
  BaseData();

  std::optional<std::string> AvatarSprite;
  int PlayingLevel = 1;
  float Rmb = 0;
  int Energy_Food = 100;
  int RewardCoin = 0;
  int FoodMax = 0;

  // The door's flags and counts hold for one run. "Admin" customers are those of a booked-out evening.
  bool ClientIsCanEnter = true;
  bool AdminIsCanEnter = false;
  int EnterClient = 0;
  int AdminClient = 0;
  int AttractClient = 0;

  double Coin = 0;
  double popularity = 0;
  double Earn_Max = 0;  ///< How many coins the cash desk holds.
  double CashierDeskCoins = 0;
  double CashierDeskAllCoins = 0;
  float CashierHb = 0;  ///< In red coins.
  float CashierAllHb = 0;
  float CustomerEnterInterval = 0;
  bool isFristShowStartIcon = true;
  int ReceiveCustomer = 0;  ///< Customers served since their last envelope.
  int ReceiveHaoPing = 0;   ///< Review stars collected since their last envelope.
  int CheckPeoples = 0;     ///< Customers who have started eating.
  int GiveFreeRed = 0;      ///< Envelopes opened without a video.
  int CompleteVideos = 0;

  SIMMER_FIELDS(AvatarSprite, PlayingLevel, Rmb, Energy_Food, RewardCoin, FoodMax, ClientIsCanEnter,
                AdminIsCanEnter, EnterClient, AdminClient, AttractClient, Coin, popularity, Earn_Max,
                CashierDeskCoins, CashierDeskAllCoins, CashierHb, CashierAllHb, CustomerEnterInterval,
                isFristShowStartIcon, ReceiveCustomer, ReceiveHaoPing, CheckPeoples, GiveFreeRed,
                CompleteVideos)
};

/// Loads and saves the central record; GameDate holds the rules that change it.
class GlobalData {
 public:
  static constexpr const char* mLocalKey = "BaseData_Key";

  GlobalData() { LoadData(); }

  void Init() { LoadData(); }
  void LoadData();
  void SaveData() const;

  BaseData GetData;
};

}  // namespace simmer
