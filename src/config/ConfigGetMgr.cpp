/*
 * Fetches rows from the current table manager and logs when there are none.
 */
#include "config/ConfigGetMgr.h"

#include "config/GameTableExtension.h"
#include "engine/core/Log.h"

namespace simmer {

namespace {

constexpr int kRestaurantRow = 1;
constexpr std::string_view kNothingFound = "当前列表为空";

template <class Row>
const std::vector<Row>& RowsOrLog(std::string_view complaint) {
  // The log does not stop the call: an empty list is still returned, so check it before indexing.
  const auto& rows = Tables().GetList<Row>();
  if (rows.empty()) WriteLog(complaint);
  return rows;
}

}  // namespace

const Config_scense* ConfigGetMgr::mConfig() const {
  const Config_scense* row = Tables().Get<Config_scense>(kRestaurantRow);
  // After this log the caller receives null.
  if (!row) WriteLog(kNothingFound);
  return row;
}

const std::vector<Config_RoleWord>& ConfigGetMgr::mRoleWordConfigs() const {
  return RowsOrLog<Config_RoleWord>("当前任务对话列表为空");
}

const std::vector<Config_DailyCash>& ConfigGetMgr::mConfigDashCash() const {
  return RowsOrLog<Config_DailyCash>(kNothingFound);
}

}  // namespace simmer
