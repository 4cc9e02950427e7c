#pragma once

#include <string>

#include "bridge/ads/Placement.h"
#include "engine/time/Job.h"

namespace simmer {

/// A restaurant envelope from start to end: `RedEnvelope{.placement = "player_video"}.Offer()`.
struct RedEnvelope {
  /// Draws the envelope's worth and shows it closed; once it is opened, shows what it paid.
  void Offer() const;

  /// Whether the player's one envelope without a video is still to come.
  static bool IsFree();
  /// Runs `reward` now if it is the free one, and otherwise after a video.
  static void Earn(const Placement& placement, Action reward);

  /// The video that opens it. With none, it opens at once.
  std::string placement;
  std::string doubleKey;
  /// The red coins are paid, and the second popup is about to show.
  Action onOpen;
  /// It was closed unopened.
  Action onDecline;
  /// The second popup was closed.
  Action onCollect;
};

}  // namespace simmer
