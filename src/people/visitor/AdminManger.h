#pragma once

#include "foundation/MonoSingleton.h"
#include "people/visitor/AdminControl.h"

namespace simmer {

/// Starts and ends the visitor's visits.
class AdminManger : public MonoSingleton<AdminManger> {
 public:
  void ShowAdmin();
  void ChangeState(AdminState state) const { adminControl->nowState.Set(state); }

  Ref<AdminControl> adminControl;
  /// The last visit has ended.
  bool isArrive = false;

  SIMMER_BIND(Component, adminControl)
};

}  // namespace simmer
