/*
 * Writes the attract charges whenever they change and animates the bar in an endless routine. The
 * bar only shows the recovery time; it gives back no charge itself.
 */
#include "screens/main/AttractMeter.h"

#include "restaurant/inflow/AttractSystem.h"

namespace simmer {

SIMMER_COMPONENT(AttractMeter);

void AttractMeter::Listen() {
  AttractSystem::Instance().Remains.Subscribe(*this, [this](int charges) {
    fillText->SetText("({}/{})", charges, AttractSystem::Instance().GetAttractInfo.Maxs);
  });
  StartRoutine(Refill());
}

Routine AttractMeter::Refill() {
  co_await NextFrame();
  // A reference, so that each round sees the current charges.
  const AttractInfo& charges = AttractSystem::Instance().GetAttractInfo;
  while (true) {
    if (charges.Remains < charges.Maxs) {
      co_await tween::Value(*this, 0, 1, charges.RecoverTime,
                            [this](float fill) { fillImage->fillAmount = fill; });
    } else {
      co_await Seconds(1);
    }
  }
}

}  // namespace simmer
