#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Limiter.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace simmer {

/// Mixes the cues through SDL. Where no sound device can be opened it stays silent.
class SdlAudio : public AudioDevice {
 public:
  SdlAudio();
  ~SdlAudio() override;

  void PlayMusic(std::string_view cue) override;
  void StopMusic() override;
  void PlaySound(std::string_view cue) override;
  void StartLoop(std::string_view cue) override;
  void StopLoop(std::string_view cue) override;
  void SetPaused(bool paused) override;
  std::string WhyUnheard() const override;

 private:
  struct Free {
    void operator()(Mix_Chunk* chunk) const;
    void operator()(_Mix_Music* music) const;
  };
  struct Sound {
    std::unique_ptr<Mix_Chunk, Free> samples;
    std::uint64_t restsUntil = 0;
    int loopChannel = -1;
  };

  Sound& Load(std::string_view cue);

  bool open_ = false;
  /// Belongs to the mixing thread.
  Limiter limiter_;
  std::unique_ptr<_Mix_Music, Free> music_;
  std::map<std::string, Sound, std::less<>> sounds_;
};

}  // namespace simmer
