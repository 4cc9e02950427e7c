/*
 * Gives an usher a skeleton and turns welComeIndex into the matching idle or bow.
 */
#include "people/staff/WelcomerControl.h"

#include "people/skeletons/SpineControl.h"
#include "people/walking/StreetOrder.h"

namespace simmer {

using enum WelComeSpine_Action;

SIMMER_COMPONENT(WelcomerControl);

void WelcomerControl::OnEnable() {
  // A skeleton once held is kept when the usher is switched off and on again.
  if (!spineObj.mObj) Hold(SpineControl::Instance().GetWelcomeObj());
  // Ushers stand among the customers, and are sorted with them.
  spineObj.SetOrderLayer(kHallOrder);
  InitAni();
}

// An index other than 1 or 2 matches neither test and leaves the animation as it is.
void WelcomerControl::BowAni() {
  if (welComeIndex == 1) UpdateAniState(Right_Bow);
  if (welComeIndex == 2) UpdateAniState(Left_Bow);
}

void WelcomerControl::InitAni() {
  if (welComeIndex == 1) UpdateAniState(Right_Idle);
  if (welComeIndex == 2) UpdateAniState(Left_Idle);
}

}  // namespace simmer
