#pragma once

#include "board/rules/GameConfiguration.h"
#include "foundation/MonoSingleton.h"

namespace simmer {

/// Holds the board kit's configuration, and the level that the level scene is to load, across scenes.
class KorvaneManager : public MonoSingleton<KorvaneManager> {
 public:
  GameConfiguration gameConfig;
  int lastSelectedLevel = 1;
  bool unlockedNextLevel = false;

 private:
  void Awake() override;
};

}  // namespace simmer
