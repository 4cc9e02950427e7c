#pragma once

#include <chrono>

#include "app/Game.h"
#include "platform/CurlHttp.h"
#include "platform/SaveFolder.h"
#include "platform/SdlAudio.h"
#include "platform/SdlGraphics.h"
#include "platform/SdlWindow.h"
#include "platform/SystemClock.h"
#include "platform/WindowInput.h"

namespace simmer {

/// The game in a window, on this computer's own devices.
class DesktopGame {
 public:
  DesktopGame(BuildSettings settings, const std::filesystem::path& saveFolder);
  /// On saves opened already, as OpenSaves() gives them.
  DesktopGame(BuildSettings settings, std::unique_ptr<Database> saves);

  void RunUntilClosed();
  /// Takes the input, runs one frame and shows it.
  void Step();

  const SdlWindow& Window() const { return window_; }

 private:
  using Clock = std::chrono::steady_clock;

  // The saves come first, so that a second copy of the game stops before it opens a window.
  std::unique_ptr<Database> database_;
  SdlWindow window_{"咕嘟小馆"};
  SdlGraphics graphics_{window_};
  SdlAudio audio_;
  CurlHttp http_;
  SystemClock clock_;
  Game game_;
  WindowInput input_{game_.app, window_};
  Clock::time_point frameStart_ = Clock::now();
};

}  // namespace simmer
