#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace simmer {

/// Plays music and sounds by cue name.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  /// Loops the cue from its start, in place of the music that was playing.
  virtual void PlayMusic(std::string_view cue) = 0;
  virtual void StopMusic() = 0;
  virtual void PlaySound(std::string_view cue) = 0;
  /// Loops a cue beside the music until it is stopped.
  virtual void StartLoop(std::string_view cue) = 0;
  virtual void StopLoop(std::string_view cue) = 0;
  /// Holds everything while the game is in the background.
  virtual void SetPaused(bool paused) = 0;
  /// Empty while the sounds reach the player; otherwise why they do not, in the player's words.
  virtual std::string WhyUnheard() const { return {}; }

 protected:
  /// The cue's baked file; an unknown cue is an engine error.
  static std::filesystem::path LocateCue(std::string_view cue);
};

}  // namespace simmer
