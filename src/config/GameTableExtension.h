#pragma once

#include "engine/data/TableManager.h"

namespace simmer {

struct GameTableExtension {
  /// The current table manager; the first use loads and checks every sheet.
  static TableManager& EffDataMgr();
  /// Loads the tables into a new manager. Rows that were handed out before stay valid.
  static void Init();
};

/// Short for the current table manager: `Tables().At<Config_Dishes>(id).Price`.
inline TableManager& Tables() { return GameTableExtension::EffDataMgr(); }

}  // namespace simmer
