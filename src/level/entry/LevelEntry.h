#pragma once

#include "board/rules/Level.h"
#include "foundation/Singlton.h"

namespace simmer {

/// The one way into the level scene: through the curtain and the goals intro to the start of play.
class LevelEntry : public Singlton<LevelEntry> {
 public:
  /// Reads a level and tells the HUD how many goals it will have; a toast and nothing when it is unreadable.
  static std::optional<Level> Prepare(int level);
  /// Enters the playing level by way of "NullGame", unless the level being played is already being left.
  static void Reenter();

  /// The level must be readable.
  void Enter(int level);

 private:
  void ShowIntro();

  /// While this runs, the entry has had its intro.
  Job introGate_;
};

}  // namespace simmer
