#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// A dialog that, asked to show during a level, waits until the player is back in the restaurant.
class RestaurantOnlyPanel : public UIBase {
 public:
  void Show() override;
  void Hide() override;

 protected:
  /// Puts the dialog on screen, at once or after the wait.
  virtual void Appear() { UIBase::Show(); }
};

}  // namespace simmer
