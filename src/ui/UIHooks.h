#pragma once

#include "engine/App.h"

namespace simmer {

class Node;

/// What the interface toolkit needs of the game above it. app/Wiring.cpp fills these in.
struct UIHooks {
  static UIHooks& Instance() { return App::Current().Get<UIHooks>(); }

  /// The interface root stands: show the main screen and start the player's level.
  Action rootStarted = [] {};
  /// A toast spoke of a shortage of coins: offer some for a video.
  Action offerCoins = [] {};
  /// An effect that belongs to the restaurant, and hides during a level, came (true) or went (false).
  std::function<void(Node&, bool)> trackRestaurantEffect = [](Node&, bool) {};
};

}  // namespace simmer
