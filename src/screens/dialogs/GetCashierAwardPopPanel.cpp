/*
 * Puts the picture of the cash desk in use into the notice before it appears. When none is found,
 * the image keeps its earlier sprite.
 */
#include "screens/dialogs/GetCashierAwardPopPanel.h"

#include "restaurant/fixtures/FitmentControl.h"
#include "screens/manage/fixtures/FixtureShop.h"

namespace simmer {

SIMMER_COMPONENT(GetCashierAwardPopPanel);

void GetCashierAwardPopPanel::Show() {
  if (FitmentLookInfo* inUse = FitmentControl::Instance().GetUsIngInfo(FitymentType::CashTable, 1))
    desk->SetSprite(FixtureShop::PictureOf(*inUse));
  UIBase::Show();
}

}  // namespace simmer
