/*
 * Sets the shared instance and widens the scatter from the default 0.4 to 0.6.
 */
#include "screens/fly/RedFly.h"

namespace simmer {

SIMMER_COMPONENT(RedFly);

namespace {

constexpr float kWideScatter = 0.6f;

}  // namespace

void RedFly::Awake() {
  InstanceOf<RedFly>() = this;
  mRandomArea = kWideScatter;
}

}  // namespace simmer
