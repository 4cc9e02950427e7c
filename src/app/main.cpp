#include <fmt/chrono.h>

#include "app/CannotRun.h"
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
    // The saves come first, so that a second copy of the game stops before it opens a window, and saves that
    // are only read leave the whole folder as it was.
    auto saves = simmer::OpenSaves(saveFolder);
    // The terminal is left to what the player needs to know; where the saves are not kept, it gets it all.
    if (saves->WhyNotKept().empty()) simmer::SendLogTo(saveFolder / "simmer.log");
    simmer::Log("Simmer starts, {:%Y-%m-%d %H:%M:%S}", fmt::localtime(std::time(nullptr)));
    simmer::DesktopGame(settings, std::move(saves)).RunUntilClosed();
  } catch (const std::exception& error) {
    simmer::TellCannotRun(error);
    return EXIT_FAILURE;
  }
}
