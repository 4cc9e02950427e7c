/*
 * Keeps a set of cue names, filled from `sounds` on waking and changed by scenes as they come and
 * go. PlaySound looks a name up there before it asks the switches and the audio device.
 */
#include "board/kit/SoundManager.h"

#include "engine/AppServices.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Error.h"
#include "ui/sound/SetDate.h"

namespace simmer {

SIMMER_COMPONENT(SoundManager);

void SoundManager::Awake() {
  MonoSingleton::Awake();
  if (Existing() != this) return;
  Scenes().Keep(GetNode());
  AddSounds(sounds);
}

void SoundManager::AddSounds(std::span<const std::string> names) {
  for (const std::string& name : names) {
    // The names before the duplicate stay registered when this throws.
    if (!registered_.insert(name).second) throw EngineError("the kit sound {} is registered twice", name);
  }
}

void SoundManager::RemoveSounds(std::span<const std::string> names) {
  for (const std::string& name : names) registered_.erase(name);
}

void SoundManager::PlaySound(std::string_view name, bool loop) {
  // An unregistered name is passed over silently, unlike a double registration.
  if (!registered_.contains(name)) return;
  if (Prefs().GetInt("sound_enabled") != 1 || !SetDate::GetDate().isSound) return;
  loop ? Audio().StartLoop(name) : Audio().PlaySound(name);
}

}  // namespace simmer
