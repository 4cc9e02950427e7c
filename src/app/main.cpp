#include <chrono>
#include <random>
#include <thread>

#include "app/Game.h"
#include "engine/core/DeviceLocale.h"
#include "engine/core/Log.h"
#include "engine/gfx/Assets.h"
#include "engine/net/WebBrowser.h"
#include "platform/CurlHttp.h"
#include "platform/Desktop.h"
#include "platform/SdlAudio.h"
#include "platform/SdlGraphics.h"
#include "platform/SdlWindow.h"
#include "platform/SqliteDatabase.h"
#include "platform/SystemClock.h"
#include "platform/WindowInput.h"

namespace simmer {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr const char* kTitle = "咕嘟小馆";
constexpr Seconds kBackgroundPeriod{0.1f};
/// Waking a little early leaves the last word to the display's refresh.
constexpr Seconds kEarlyWaking{0.001f};

/// The macros are CMake's options of the same names.
BuildSettings ChosenSettings() {
  return {.variant = SIMMER_VARIANT,
          .timeHost = SIMMER_TIME_HOST,
          .parameterHost = SIMMER_PARAMETER_HOST,
          .webHost = SIMMER_WEB_HOST,
          .development = SIMMER_DEVELOPMENT};
}

/// The build puts the content beside the program, and an installation in its prefix's share folder.
std::filesystem::path ContentFolder() {
  const std::filesystem::path folder = ContentFiles::ProgramFolder();
  const bool built = std::filesystem::is_directory(folder / "content");
  return built ? folder / "content" : folder.parent_path() / "share/simmer/content";
}

void Show(Game& game, GraphicsDevice& graphics) {
  game.app.Guard([&] {
    graphics.Present(game.Draw());
    Sprites().WarmUpStep();
  });
}

void RunUntilClosed(Game& game, WindowInput& input, GraphicsDevice& graphics) {
  const App& app = game.app;
  for (auto frameStart = Clock::now(); !app.IsQuitRequested();) {
    input.Poll();
    const auto previousStart = std::exchange(frameStart, Clock::now());
    game.Frame(Seconds(frameStart - previousStart).count());
    if (!app.IsPaused()) Show(game, graphics);
    const Seconds period =
        app.IsPaused() ? kBackgroundPeriod : Seconds(1.f / app.targetFrameRate) - kEarlyWaking;
    std::this_thread::sleep_for(period - (Clock::now() - frameStart));
  }
}

void Play() {
  // The saves come first, so that a second copy of the game stops before it opens a window.
  SqliteDatabase database(UserDataFolder());
  SdlWindow window(kTitle);
  SdlGraphics graphics(window);
  SdlAudio audio;
  CurlHttp http;
  SystemClock clock;
  Game game(ChosenSettings(), ContentFiles({ContentFolder()}),
            std::random_device()(), {graphics, audio, database, http, clock});
  game.app.Get<DeviceLocale>().language = PreferredLanguage();
  WebBrowser::Instance().OnOpen.Subscribe(game.app, ShowInBrowser);
  WindowInput input(game.app, window);
  RunUntilClosed(game, input, graphics);
}

}  // namespace
}  // namespace simmer

int main() {
  try {
    simmer::Play();
  } catch (const std::exception& error) {
    simmer::Log("Simmer cannot run: {}", error.what());
    return EXIT_FAILURE;
  }
}
