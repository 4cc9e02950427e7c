#pragma once

#include <string>

#include "engine/core/Error.h"
#include "engine/core/Math.h"

struct SDL_Window;

namespace simmer {

struct DisplayError : EngineError {
  using EngineError::EngineError;
};

/// There is no display to show the game on, so no message can be shown there either.
struct NoDisplay : DisplayError {
  using DisplayError::DisplayError;
};

/// The game's window. Throws DisplayError when it cannot open.
class SdlWindow {
 public:
  /// A resizable portrait window that fits the desktop. Throws NoDisplay where SDL could take only a driver
  /// that shows nothing, unless SDL_VIDEODRIVER names it.
  explicit SdlWindow(const std::string& title);
  /// A surface of this many pixels that needs no display.
  explicit SdlWindow(Vec2 offscreenSize);
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  SDL_Window* Handle() const { return window_; }
  /// On a dense display this is more than Size().
  Vec2 PixelSize() const;
  /// In the desktop's units, which mouse events use.
  Vec2 Size() const;

 private:
  void Open(const std::string& title, Vec2 size, std::uint32_t flags);

  SDL_Window* window_ = nullptr;
};

}  // namespace simmer
