#pragma once

#include <vector>

#include "config/rows/Config_DailyCash.h"
#include "config/rows/Config_RoleWord.h"
#include "config/rows/Config_scense.h"
#include "foundation/Singlton.h"

namespace simmer {

/// Ready-made look-ups, which log when they find nothing.
class ConfigGetMgr : public Singlton<ConfigGetMgr> {
 public:
  /// The restaurant's fixed parameters. Loading the tables has made sure of this row.
  const Config_scense* mConfig() const;
  const std::vector<Config_RoleWord>& mRoleWordConfigs() const;
  const std::vector<Config_DailyCash>& mConfigDashCash() const;
};

}  // namespace simmer
