#pragma once

#include <optional>
#include <vector>

#include "bridge/Callback.h"
#include "engine/core/Fields.h"
#include "engine/host/Host.h"

namespace simmer {

/// Reads the payout service's own list of the player's withdrawals.
struct WithdrawHistory {
  struct HisotryInfo {
    std::string waKey;
    double fee = 0;  ///< In yuan.
    int count = 0;
    int status = 0;  ///< A state of RecordsData.
    std::string createdAt;
    std::string updatedAt;
    SIMMER_FIELDS(waKey, fee, count, status, createdAt, updatedAt)
  };
  using List = std::optional<std::vector<HisotryInfo>>;

  struct HistoryAllData {
    List data;
    SIMMER_FIELDS(data)
  };

  /// Gives no list when the answer holds none.
  static void GetHistoryInfo(std::function<void(const List&)> callinfo);
  /// Gives the answer's text, of a success or a failure alike. Off Android it is a sample, at once.
  static void GetHisotryData(Callback2 callbackMsg);
  static void CallAndroid(const std::string& func, const HostArguments& arguments = {});
};

}  // namespace simmer
