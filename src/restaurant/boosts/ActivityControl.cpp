/*
 * Binds the shared countdown to double income, at full step.
 */
#include "restaurant/boosts/ActivityControl.h"

namespace simmer {

SIMMER_COMPONENT(ActivityControl);

void ActivityControl::Start() { Watch(ActivitySystem::Instance(), ActiveType::EarnTime, kFixedStep); }

}  // namespace simmer
