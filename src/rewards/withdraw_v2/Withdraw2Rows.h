#pragma once

#include "engine/data/Sheet.h"

// The rows of the workbook Withdraw2Config, but for the wallet's Config_Big. Every band excludes its upper
// bound.

namespace simmer {

/// A tier for small coins.
struct Config_Small {
  int ID = 0;
  float value = 0;  ///< In yuan.
  std::string basekey;
  int Max = 0, IsReset = 0, IsTrue = 0;
  SIMMER_FIELDS(ID, value, basekey, Max, IsReset, IsTrue)
};
SIMMER_SHEET(Config_Small, "Withdraw2Config", ID);

/// The big coins that an envelope and a customer give in a band of the balance in yuan.
struct Config_BigRedCoin {
  int ID = 0;
  float CashMin = 0, CashMax = 0;
  int RewardMin = 0, RewardMax = 0;
  int CoustomerMin = 0, CoustomerMax = 0;
  SIMMER_FIELDS(ID, CashMin, CashMax, RewardMin, RewardMax, CoustomerMin, CoustomerMax)
};
SIMMER_SHEET(Config_BigRedCoin, "Withdraw2Config", ID);

/// The factor on a small reward in a band of small coins held.
struct Config2_RedInfo {
  int ID = 0;
  int WxMin = 0, WxMax = 0;
  float GetNum = 0;
  SIMMER_FIELDS(ID, WxMin, WxMax, GetNum)
};
SIMMER_SHEET(Config2_RedInfo, "Withdraw2Config", ID);

/// The small coins for each point of eCPM, in a band of it.
struct Config2_ecpm {
  int ID = 0;
  int EcpmMin = 0, EcpmMax = 0;
  float RewNum = 0;
  float NorNum = 0;  ///< A bonus that shrinks by one with each video.
  SIMMER_FIELDS(ID, EcpmMin, EcpmMax, RewNum, NorNum)
};
SIMMER_SHEET(Config2_ecpm, "Withdraw2Config", ID);

/// The factor on a small reward in a band of videos watched.
struct Config2_videoinfo {
  int ID = 0;
  int VedioMin = 0, VedioMax = 0;
  float GetNum = 0;
  SIMMER_FIELDS(ID, VedioMin, VedioMax, GetNum)
};
SIMMER_SHEET(Config2_videoinfo, "Withdraw2Config", ID);

}  // namespace simmer
