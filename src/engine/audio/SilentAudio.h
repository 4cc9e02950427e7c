#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace simmer {

/// Makes no sound, and remembers what it was asked to play.
class SilentAudio : public AudioDevice {
 public:
  void PlayMusic(std::string_view cue) override { music = Known(cue); }
  void StopMusic() override { music.clear(); }
  void PlaySound(std::string_view cue) override { sounds.push_back(Known(cue)); }
  void StartLoop(std::string_view cue) override { loops.insert(Known(cue)); }
  void StopLoop(std::string_view cue) override { loops.erase(std::string(cue)); }
  void SetPaused(bool value) override { paused = value; }

  /// Empty while no music plays.
  std::string music;
  std::vector<std::string> sounds;
  std::set<std::string> loops;
  bool paused = false;

 private:
  static std::string Known(std::string_view cue) { return LocateCue(cue).stem(); }
};

}  // namespace simmer
