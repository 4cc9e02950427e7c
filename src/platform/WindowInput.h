#pragma once

#include <limits>
#include <optional>

#include "engine/core/Math.h"

union SDL_Event;

namespace simmer {

class App;
class SdlWindow;

/// Hands the window's events to the game. SDL reports the first finger of a touch screen as the mouse.
class WindowInput {
 public:
  WindowInput(App& app, const SdlWindow& window);

  /// Takes the events that have arrived, at most that many, and shows or hides the input method.
  void Poll(int most = std::numeric_limits<int>::max());
  /// How many events have arrived and wait to be taken.
  static int Arrived();

 private:
  void Handle(const SDL_Event& event);
  void HandlePointer(const SDL_Event& event);
  void HandleKeyboard(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void FollowTextField();

  /// From the desktop's units, y down, to the game's screen.
  Affine WindowToScreen() const;

  App& app_;
  const SdlWindow& window_;
  std::optional<Rect> textField_;
  bool pressed_ = false;
};

}  // namespace simmer
