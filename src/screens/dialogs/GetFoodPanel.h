#pragma once

#include "screens/dialogs/FoodOfferPanel.h"

namespace simmer {

/// Opens from the food box; its way into a level shows only while levels are open.
class GetFoodPanel : public FoodOfferPanel {
 private:
  void Start() override;
  bool OffersLevel() const override;
};

}  // namespace simmer
