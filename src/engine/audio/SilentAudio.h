#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace simmer {

/// Makes no sound, and remembers what it was asked to play.
class SilentAudio : public AudioDevice {
 public:
  void PlayMusic(std::string_view cue) override { music = cue; }
  void StopMusic() override { music.clear(); }
  void PlaySound(std::string_view cue) override { sounds.emplace_back(cue); }
  void StartLoop(std::string_view cue) override { loops.emplace(cue); }
  void StopLoop(std::string_view cue) override { loops.erase(std::string(cue)); }
  void SetPaused(bool value) override { paused = value; }

  /// Empty while no music plays.
  std::string music;
  std::vector<std::string> sounds;
  std::set<std::string> loops;
  bool paused = false;
};

}  // namespace simmer
