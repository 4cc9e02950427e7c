#include <fmt/chrono.h>

#include "app/DesktopGame.h"
#include "engine/core/Log.h"
#include "platform/Desktop.h"
#include "platform/SdlGraphics.h"

int main() {
  // Before the saves, the window and the sound start their threads.
  simmer::ShareOneHeap();
  // The macros are CMake's options of the same names.
  const simmer::BuildSettings settings{.variant = SIMMER_VARIANT,
                                       .timeHost = SIMMER_TIME_HOST,
                                       .parameterHost = SIMMER_PARAMETER_HOST,
                                       .webHost = SIMMER_WEB_HOST,
                                       .development = SIMMER_DEVELOPMENT};
  try {
    const std::filesystem::path saveFolder = simmer::UserDataFolder();
    // The terminal is left to what the player needs to know; where the folder is read-only, it gets it all.
    simmer::SendLogTo(saveFolder / "simmer.log");
    simmer::Log("Simmer starts, {:%Y-%m-%d %H:%M:%S}", fmt::localtime(std::time(nullptr)));
    simmer::DesktopGame(settings, saveFolder).RunUntilClosed();
  } catch (const std::exception& error) {
    simmer::TellPlayer("Simmer cannot run: {}", error.what());
    return EXIT_FAILURE;
  }
}
