#include "app/DesktopGame.h"

#include <random>
#include <thread>

#include "engine/core/DeviceLocale.h"
#include "engine/gfx/Assets.h"
#include "engine/net/WebBrowser.h"
#include "engine/scene/Compositor.h"
#include "platform/Desktop.h"

namespace simmer {
namespace {

using Duration = std::chrono::duration<float>;

constexpr Duration kBackgroundPeriod{0.1f};
/// Waking a little early leaves the last word to the display's refresh.
constexpr Duration kEarlyWaking{0.001f};

/// The build puts the content beside the program, and an installation in its prefix's share folder.
std::filesystem::path ContentFolder() {
  const std::filesystem::path folder = ContentFiles::ProgramFolder();
  const bool built = std::filesystem::is_directory(folder / "content");
  return built ? folder / "content" : folder.parent_path() / "share/simmer/content";
}

}  // namespace

DesktopGame::DesktopGame(BuildSettings settings, const std::filesystem::path& saveFolder)
    : DesktopGame(std::move(settings), OpenSaves(saveFolder)) {}

DesktopGame::DesktopGame(BuildSettings settings, std::unique_ptr<Database> saves)
    : database_(std::move(saves)),
      game_(std::move(settings), ContentFiles({ContentFolder()}), std::random_device()(),
            {graphics_, audio_, *database_, http_, clock_}) {
  game_.app.Get<DeviceLocale>().language = PreferredLanguage();
  // What came while the frame was made and presented was aimed at the one that was on the screen before; what
  // comes once it shows, even while those are taken, as the memory it freed goes back, at it.
  graphics_.WhenPresented([this] {
    input_.Poll(WindowInput::Arrived());
    game_.app.Get<Compositor>().Presented();
    input_.Poll();
  });
  WebBrowser::Instance().OnOpen.Subscribe(game_.app, ShowInBrowser);
}

void DesktopGame::RunUntilClosed() {
  const App& app = game_.app;
  while (!app.IsQuitRequested()) {
    Step();
    const Duration period =
        app.IsPaused() ? kBackgroundPeriod : Duration(1.f / app.targetFrameRate) - kEarlyWaking;
    std::this_thread::sleep_for(period - (Clock::now() - frameStart_));
  }
}

void DesktopGame::Step() {
  input_.Poll();
  const auto previousStart = std::exchange(frameStart_, Clock::now());
  game_.Frame(Duration(frameStart_ - previousStart).count());
  if (game_.app.IsPaused()) return;
  game_.app.Guard([&] {
    graphics_.Present(game_.Prepare());
    Sprites().Pages().WarmUpStep();
  });
}

}  // namespace simmer
