#pragma once

#include "engine/scene/Binder.h"
#include "engine/scene/Component.h"

namespace simmer {

/// A table in the hall. A seat's children are its walking mask, its dish's place and the diner's "seatPoint".
class DeskItem : public Component {
 public:
  int index = 1;  ///< The table's number.
  Ref<Node> seat1, seat2;
  Ref<Node> servrPoint;
  Ref<Node> orderLeftPoint, orderRightPoint;  ///< Where the first and the second seat's order is taken.
  Ref<Node> UnlockIcon;
  SIMMER_BIND(Component, index, seat1, seat2, servrPoint, orderLeftPoint, orderRightPoint, UnlockIcon)

 private:
  void Start() override;
};

}  // namespace simmer
