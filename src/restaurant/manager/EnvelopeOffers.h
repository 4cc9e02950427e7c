#pragma once

#include <string>

#include "engine/time/Job.h"

namespace simmer {

/// The restaurant's red envelopes, with their analytics. Each collected one counts for the quest line.
struct EnvelopeOffers {
  static void Offer(const std::string& videoKey, const std::string& doubleKey, Action onOpen);
  /// `onClick` runs whether the envelope is opened or closed.
  static void OfferForWonLevel(Action onClick);
};

}  // namespace simmer
