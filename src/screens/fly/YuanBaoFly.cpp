/*
 * Sets the shared instance; the flight itself is RewardFly's.
 */
#include "screens/fly/YuanBaoFly.h"

namespace simmer {

SIMMER_COMPONENT(YuanBaoFly);

void YuanBaoFly::Awake() { InstanceOf<YuanBaoFly>() = this; }

}  // namespace simmer
