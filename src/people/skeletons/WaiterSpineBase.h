/*
 * Declares the waiter's skeleton, a RoleSpine with actions for bowing, idling and running with or
 * without a tray.
 */
#pragma once

#include "people/skeletons/RoleSpine.h"

namespace simmer {

/// The `_Table` runs carry a tray.
enum class WaiterSpine_Action {
  None,
  Left_Bown,
  Left_Idle,
  Left_Run,
  Left_Run_Table,
  Right_Bown,
  Right_Idle,
  Right_Run,
  Right_Run_Table,
  Forward_Run,
  Forward_Run_Table,
  Back_Run,
  Back_Run_Table
};

class WaiterSpineBase : public RoleSpine<WaiterSpine_Action> {
 public:
  // SpineObj::Create gives this order to the new node; SetOrderLayer can replace it.
  static constexpr int kStartOrder = 3;
  static constexpr int kSkin = 17;

  WaiterSpineBase();

 private:
  static const Row kRows[];

  void Init(int index) override;
};

}  // namespace simmer
