#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// A dialog that, asked to show during a level, waits until the player is back in the restaurant.
class RestaurantOnlyPanel : public UIBase {
 public:
  void Show() override;
  void Hide() override;
};

}  // namespace simmer
