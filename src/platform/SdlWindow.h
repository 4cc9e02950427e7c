#pragma once

#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace simmer {

/// The game's window. Throws EngineError when it cannot open.
class SdlWindow {
 public:
  /// A resizable portrait window that fits the desktop.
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
