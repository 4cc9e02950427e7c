#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Greets a player who returns from the background with an interstitial and an envelope.
class ListenAwake : public Component {
 public:
  /// The game itself is about to leave the foreground, for an advertisement or a web page.
  static void SkipNextReturn();

  bool IsSkip = false;

 private:
  void Awake() override;
  void OnApplicationPause(bool isPaused);
};

}  // namespace simmer
