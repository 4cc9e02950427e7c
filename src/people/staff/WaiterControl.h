#pragma once

#include "people/Person.h"
#include "people/skeletons/WaiterSpineBase.h"

namespace simmer {

class GamePeopleAI;

/// A waiter: carries pots from the counter to the tables and, in variant 1, takes orders.
class WaiterControl : public Person<WaiterSpineBase> {
 public:
  /// From 1.
  int waiterIndex = 1;
  /// A change takes effect when a hot sale next begins or ends.
  float moveSpeed = 1;
  /// The waiter's home.
  Ref<Node> sPawnPos;
  /// Carrying a pot.
  bool isServe = false;

  SIMMER_BIND(Component, waiterIndex, moveSpeed, sPawnPos)

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;

  Routine Work();
  Routine Deliver();
  Routine TakeOrder(Ref<GamePeopleAI> customer, bool afterDelivery);
  /// The first caller, once a dish is chosen that the stock covers; otherwise null.
  GamePeopleAI* CallerWithFood();

  /// Waits for the arrival, at which the waiter stands still.
  Routine Walk(Ref<Node> target, WaiterSpine_Action standing = WaiterSpine_Action::Right_Idle);
  void MoveTo(const Node* target, WaiterSpine_Action standing = WaiterSpine_Action::Right_Idle);
};

}  // namespace simmer
