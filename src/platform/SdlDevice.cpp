/*
 * Describes the machine to the engine, buzzes its motor and reaches the clipboard, through SDL and
 * POSIX calls. No call depends on an earlier one: the haptic subsystem is started by the first
 * buzz that needs it.
 */
#include "platform/SdlDevice.h"

#include <SDL2/SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/ContentFiles.h"

namespace simmer {

namespace {

constexpr float kBuzzStrength = 1;
constexpr Uint32 kBuzzMilliseconds = 100;

}  // namespace

Device::Info SdlDevice::Describe() const {
  utsname system{};
  uname(&system);
  const bool is_phone = std::string_view(SDL_GetPlatform()) == "Android";
  // The cast keeps the low 32 bits of the host's number, so the id has eight digits even where a
  // negative long would print sixteen: -1 gives ffffffff and 255 gives 000000ff.
  return {.type = is_phone ? Type::Handheld : Type::Desktop,
          .model = system.machine,
          .name = system.nodename,
          .operatingSystem = fmt::format("{} {}", SDL_GetPlatform(), system.release),
          .uniqueId = fmt::format("{:08x}", static_cast<std::uint32_t>(gethostid())),
          .dataPath = ContentFiles::ProgramFolder()};
}

// The motor stays open until SDL shuts down; closing it would cut the buzz short.
void SdlDevice::Vibrate() {
  if (!SDL_WasInit(SDL_INIT_HAPTIC) && SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  SDL_Haptic* motor = SDL_HapticOpen(0);
  if (motor && SDL_HapticRumbleInit(motor) == 0)
    SDL_HapticRumblePlay(motor, kBuzzStrength, kBuzzMilliseconds);
}

std::string SdlDevice::Clipboard() const {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SdlDevice::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace simmer
