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
    simmer::DesktopGame(settings, simmer::UserDataFolder()).RunUntilClosed();
  } catch (const std::exception& error) {
    simmer::Log("Simmer cannot run: {}", error.what());
    return EXIT_FAILURE;
  }
}
