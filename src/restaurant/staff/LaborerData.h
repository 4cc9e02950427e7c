#pragma once

#include "engine/core/Fields.h"

namespace simmer {

/// The saved level of each staff role. A role that was never upgraded is at level 1.
class LaborerData {
 public:
  /// Saves hold these numbers.
  enum class RoleType { Chef, Waiter, Cleaner, Usher, Cashier };

  struct Data {
    int Lv = 1;
    SIMMER_FIELDS(Lv)
  };

  /// Loads the record, once a run. Any other call does this first.
  static void Init();
  static void LoadData();
  static void SaveData();

  static Data GetData(RoleType type);
  static void UpdateData(RoleType type, int lv);
};

}  // namespace simmer
