/*
 * Turns a cue name into the location of its sound file, and throws when there is none.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/App.h"
#include "engine/core/Error.h"

namespace simmer {

std::filesystem::path AudioDevice::LocateCue(std::string_view cue) {
  const auto file = Content().Locate(fmt::format("sound/{}.ogg", cue));
  if (!file) throw EngineError("there is no sound cue \"{}\"", cue);
  return *file;
}

}  // namespace simmer
