/*
 * Looks up the music or sound setting at each call, so a change counts from the next cue.
 */
#include "ui/sound/MusicManager.h"

#include "engine/AppServices.h"
#include "ui/sound/SetDate.h"

namespace simmer {

void MusicManager::PlayMusic(std::string_view musicID) {
  if (SetDate::GetDate().isMusic) Audio().PlayMusic(musicID);
}

void MusicManager::PlaySFX(std::string_view sfxid) {
  if (SetDate::GetDate().isSound) Audio().PlaySound(sfxid);
}

}  // namespace simmer
