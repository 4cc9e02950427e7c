#include "platform/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <alsa/error.h>

#include <cstdarg>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace simmer {
namespace {

constexpr int kBakedRate = 32000;
constexpr int kBufferSamples = 512;
constexpr int kVoices = 16;
/// Leaves room for the music and a few sounds to add up.
constexpr int kVolume = MIX_MAX_VOLUME * 6 / 10;
/// Twenty blocks that pop in one frame should sound like one pop, not twenty times as loud.
constexpr int kRestMilliseconds = 40;
constexpr int kAnyChannel = -1;
constexpr int kEndlessly = -1;
constexpr const char* kUnheard = "没有可用的声音设备，本次游戏没有声音";

/// The sound library prints its errors to standard error on its own: a machine without a sound card gets
/// eight lines of its configuration before the one that says so plainly. They go to the engine's log instead.
void LogSoundLibraryError(const char* file, int line, const char* function, int error, const char* format,
                          ...) {
  constexpr int kLongestLine = 512;
  char text[kLongestLine];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  Log("ALSA lib {}:{}:({}) {}{}{}", file, line, function, text, error ? ": " : "",
      error ? snd_strerror(error) : "");
}

/// Where a null handler would send them back to standard error.
void DropSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

void Limit(void* limiter, Uint8* mix, int bytes) {
  static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(mix), bytes / sizeof(float)});
}

}  // namespace

void SdlAudio::Free::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
void SdlAudio::Free::operator()(Mix_Music* music) const { Mix_FreeMusic(music); }

SdlAudio::SdlAudio() {
  snd_lib_error_set_handler(LogSoundLibraryError);
  // Floats add up past full scale unharmed, so the limiter gets to see the whole of a loud moment.
  open_ = Mix_OpenAudioDevice(kBakedRate, AUDIO_F32SYS, 1, kBufferSamples, nullptr, 0) == 0;
  if (!open_) {
    TellPlayer("{} / playing without sound: {}", kUnheard, Mix_GetError());
    // Else the sound library keeps looking for a device every few seconds, and its account of each search
    // fills the log. Its last search, as it stops, would tell the same again.
    snd_lib_error_set_handler(DropSoundLibraryError);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kVoices);
  Mix_Volume(kAnyChannel, kVolume);
  Mix_VolumeMusic(kVolume);
  Mix_SetPostMix(Limit, &limiter_);
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_SetPostMix(nullptr, nullptr);
  music_.reset();
  sounds_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::PlayMusic(std::string_view cue) {
  const std::filesystem::path file = LocateCue(cue);
  if (!open_) return;
  music_.reset(Mix_LoadMUS(file.c_str()));
  if (!music_) throw EngineError("{}: {}", file.string(), Mix_GetError());
  Mix_PlayMusic(music_.get(), kEndlessly);
}

void SdlAudio::StopMusic() { music_.reset(); }

void SdlAudio::PlaySound(std::string_view cue) {
  Sound& sound = Load(cue);
  if (!open_ || SDL_GetTicks64() < sound.restsUntil) return;
  sound.restsUntil = SDL_GetTicks64() + kRestMilliseconds;
  Mix_PlayChannel(kAnyChannel, sound.samples.get(), 0);
}

void SdlAudio::StartLoop(std::string_view cue) {
  Sound& sound = Load(cue);
  if (!open_ || sound.loopChannel >= 0) return;
  sound.loopChannel = Mix_PlayChannel(kAnyChannel, sound.samples.get(), kEndlessly);
}

void SdlAudio::StopLoop(std::string_view cue) {
  const int channel = std::exchange(Load(cue).loopChannel, -1);
  if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudio::SetPaused(bool paused) {
  if (!open_) return;
  if (paused) {
    Mix_Pause(kAnyChannel);
    Mix_PauseMusic();
  } else {
    Mix_Resume(kAnyChannel);
    Mix_ResumeMusic();
  }
}

std::string SdlAudio::WhyUnheard() const { return open_ ? "" : kUnheard; }

SdlAudio::Sound& SdlAudio::Load(std::string_view cue) {
  if (const auto known = sounds_.find(cue); known != sounds_.end()) return known->second;
  const std::filesystem::path file = LocateCue(cue);
  Sound sound;
  if (open_) sound.samples.reset(Mix_LoadWAV(file.c_str()));
  if (open_ && !sound.samples) throw EngineError("{}: {}", file.string(), Mix_GetError());
  return sounds_.emplace(cue, std::move(sound)).first->second;
}

}  // namespace simmer
