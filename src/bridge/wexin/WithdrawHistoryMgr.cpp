/*
 * Keeps withdraw records in a map that is saved whole after each addition.
 */
#include "bridge/wexin/WithdrawHistoryMgr.h"

#include "engine/AppServices.h"

namespace simmer::wexin {

constexpr std::string_view kHistoryKey = "WithdrawHistoryMgr_key";

WithdrawHistoryMgr::WithdrawHistoryMgr() {
  records_ = Saves().LoadOr(kHistoryKey, records_);
  Saves().Save(kHistoryKey, records_);
}

std::vector<WithdrawHistoryMgr::Info> WithdrawHistoryMgr::GetAllInfo() const {
  std::vector<Info> all;
  for (const auto& [key, info] : records_) all.push_back(info);
  return all;
}

void WithdrawHistoryMgr::AddInfo(const std::string& key, float value, DateTime time) {
  // The first record wins: a second call with the same key changes neither value nor time, and
  // saves nothing.
  if (records_.Contains(key)) return;
  records_.Set(key, {key, value, time});
  Saves().Save(kHistoryKey, records_);
}

}  // namespace simmer::wexin
