#pragma once

#include "engine/core/Fields.h"
#include "engine/data/DateTime.h"
#include "engine/data/OrderedMap.h"
#include "foundation/Singlton.h"

namespace simmer {

/// The uses that each tier of the wallet has left. They refill at the first start on a new day.
class MywalletDataMgr : public Singlton<MywalletDataMgr> {
 public:
  struct LocalInfo {
    int ID = 0;
    int Daymax = 0;
    int DayRemain = 0;
    bool IsOneDayReset = false;
    std::string BaseKey;
    bool IsNewer = false;
    SIMMER_FIELDS(ID, Daymax, DayRemain, IsOneDayReset, BaseKey, IsNewer)
  };

  struct Data {
    DateTime ResetTime;
    OrderedMap<float, LocalInfo> Infos;  ///< By amount in yuan.
    SIMMER_FIELDS(ResetTime, Infos)
  };

  struct KeyInfo {
    /// The withdraw key of the next use.
    std::string GetKey() const;

    int ID = 0;
    int Max = 0;
    int Remains = 0;
    std::string BaseKey;
    bool IsNewer = false;
  };

  static constexpr const char* Localkey = "MywalletDataMgr_localkey";

  MywalletDataMgr();

  /// Empty when the amount is no tier.
  std::optional<KeyInfo> GetInfo(float value) const;
  /// A tier that is already known keeps its settings and its uses.
  void AddInfo(int id, float value, int daymax, std::string basekey, bool isDayReset, bool isnewer);
  /// Spends one use.
  void WithdrawSucc(float value);

  Data GetData;
};

}  // namespace simmer
