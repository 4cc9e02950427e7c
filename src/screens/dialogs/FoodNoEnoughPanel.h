#pragma once

#include "screens/dialogs/FoodOfferPanel.h"

namespace simmer {

/// Opens when the food runs out, and does so at once even during a level.
class FoodNoEnoughPanel : public FoodOfferPanel {
 public:
  void Show() override;
};

}  // namespace simmer
