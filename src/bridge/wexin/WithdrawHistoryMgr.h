#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/data/DateTime.h"
#include "engine/data/OrderedMap.h"
#include "foundation/Singlton.h"

namespace simmer::wexin {

/// A saved local history, with one record for each withdraw key.
class WithdrawHistoryMgr : public Singlton<WithdrawHistoryMgr> {
 public:
  struct Info {
    std::string key;
    float value = 0;
    DateTime Time;
    SIMMER_FIELDS(key, value, Time)
  };

  // The shape of the host's history.
  struct Item {
    std::string waKey;
    double fee = 0;
    int count = 0;
    SIMMER_FIELDS(waKey, fee, count)
  };
  struct Root {
    std::vector<Item> data;
    SIMMER_FIELDS(data)
  };

  WithdrawHistoryMgr();

  std::vector<Info> GetAllInfo() const;
  const Info* GetInfo(const std::string& key) const { return records_.Find(key); }
  /// A key that is known keeps its record.
  void AddInfo(const std::string& key, float value, DateTime time);

 private:
  OrderedMap<std::string, Info> records_;
};

}  // namespace simmer::wexin
