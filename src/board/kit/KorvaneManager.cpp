/*
 * Sets up the kit when the manager wakes: it is kept across scenes, reads the configuration and
 * seeds the saved preferences.
 */
#include "board/kit/KorvaneManager.h"

#include "board/kit/FileUtils.h"
#include "engine/AppServices.h"

namespace simmer {

SIMMER_COMPONENT(KorvaneManager);

void KorvaneManager::Awake() {
  MonoSingleton::Awake();
  // A second copy in a later scene stops here, and so neither reads the file again nor is kept.
  if (Existing() != this) return;
  Scenes().Keep(GetNode());
  gameConfig = FileUtils::LoadJsonFile<GameConfiguration>(kGameConfigurationPath);

  const std::pair<std::string_view, int> seeds[] = {{"num_lives", gameConfig.maxLives},
                                                    {"num_coins", gameConfig.initialCoins},
                                                    {"sound_enabled", 1},
                                                    {"music_enabled", 1},
                                                    {"notifications_enabled", 1}};
  for (const auto& [key, value] : seeds) {
    // Writes just the missing keys, so lives, coins and switches saved earlier survive a restart.
    if (!Prefs().HasKey(key)) Prefs().SetInt(key, value);
  }
}

}  // namespace simmer
