#pragma once

#include "engine/time/Job.h"

namespace simmer {

/// Opens the dialog in which the visitor offers coins for a video. `done` runs once it is paid or declined.
void OfferVisitorGift(Action done);

}  // namespace simmer
