#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace simmer {

/// One withdrawal, as the record list shows it.
struct RecordsData {
  // States. The last two come only with the payout service's history.
  static constexpr int kPaid = 1;
  static constexpr int kUnderReview = 4;
  static constexpr int kReviewFailed = 7;
  static constexpr int kCrediting = 10;

  bool operator==(const RecordsData&) const = default;

  std::string key;
  std::string time;
  float rmb = 0;
  int state = 0;
  SIMMER_FIELDS(key, time, rmb, state)
};

/// Appends the record unless an equal one is there, and tells whether it did.
inline bool AddIfNew(std::vector<RecordsData>& records, RecordsData record) {
  if (std::ranges::find(records, record) != records.end()) return false;
  records.push_back(std::move(record));
  return true;
}

}  // namespace simmer
