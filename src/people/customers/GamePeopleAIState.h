/*
 * Lists the steps of a visit by place, from the door through the table, sauce bar and cash desk; a
 * customer's mRunningLineType holds one at a time.
 */
#pragma once

namespace simmer {

/// The steps of a customer's visit.
enum class GamePeopleAIState {
  None,
  LinUp,
  WaitArea_Enter,
  WaitArea_LineUp,
  WaitArea_Pause,
  WaitArea_Leave,
  WaitArea_OnExit,
  EatTingArea_Enter,
  EatTingArea_Order,
  EatTingArea_OrderIng,
  EatTingArea_Waiting,
  EatTingArea_Eat,
  EatTingArea_OnExit,
  Seasoning_Enter,
  Seasoning_LineUp,
  Seasoning_Stay,
  Seasoning_Exit,
  CheckOutArea_Enter,
  CheckOutArea_LinUp,
  CheckOutArea_Stay,
  CheckOutArea_OnExit,
  Eat_End
};

}  // namespace simmer
