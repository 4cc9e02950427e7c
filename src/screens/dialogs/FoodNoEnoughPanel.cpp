/*
 * Adds an analytics count to each showing; the offer itself comes from FoodOfferPanel.
 */
#include "screens/dialogs/FoodNoEnoughPanel.h"

#include "bridge/analytics/UmengDisMgr.h"

namespace simmer {

SIMMER_COMPONENT(FoodNoEnoughPanel);

void FoodNoEnoughPanel::Show() {
  UIBase::Show();
  UmengDisMgr::Instance().CountOnNumber("food_lack_show");
}

}  // namespace simmer
