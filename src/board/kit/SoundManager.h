#pragma once

#include <set>

#include "foundation/MonoSingleton.h"

namespace simmer {

/// The board kit's own sound registry: it plays the cues that the present scene has registered.
class SoundManager : public MonoSingleton<SoundManager> {
 public:
  /// A name that is registered already is an engine error.
  void AddSounds(std::span<const std::string> names);
  void RemoveSounds(std::span<const std::string> names);
  /// Silent unless both the kit's "sound_enabled" and the player's sound switch are on.
  void PlaySound(std::string_view name, bool loop = false);

  /// Registered for the whole run.
  std::vector<std::string> sounds;

  SIMMER_BIND(Component, sounds)

 private:
  void Awake() override;

  std::set<std::string, std::less<>> registered_;
};

}  // namespace simmer
