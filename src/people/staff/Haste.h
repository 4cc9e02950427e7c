#pragma once

#include "engine/time/Owner.h"

namespace simmer {

/// Tells how many times faster than usual people move and work: now, and whenever a hot sale begins or ends.
void FollowHaste(Owner& owner, std::function<void(float)> apply);

}  // namespace simmer
