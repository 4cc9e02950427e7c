/*
 * Takes SDL's queued events one by one and turns them into calls on the app and its input state.
 * Handle sorts them by type, and pointer positions pass through WindowToScreen, because the game
 * counts pixels up from the bottom while SDL counts window units down from the top. After each
 * batch the input method is brought into line with the text field that the input state names,
 * using the inverse of the same transform.
 */
#include "platform/WindowInput.h"

#include <SDL2/SDL.h>

#include "engine/App.h"
#include "engine/input/InputState.h"
#include "platform/SdlWindow.h"

namespace simmer {
namespace {

/// SDL, too, numbers the keys that have a character by that character.
Key ToKey(SDL_Keycode code) {
  if (code == SDLK_AC_BACK) return Key::Back;
  return code == SDLK_KP_ENTER ? Key::Enter : Key{code};
}

}  // namespace

WindowInput::WindowInput(App& app, const SdlWindow& window) : app_(app), window_(window) {
  // textField_ starts out empty, so FollowTextField would see no change and leave running a text
  // input that SDL began by itself.
  SDL_StopTextInput();
}

void WindowInput::Poll(int most) {
  // Each poll looks for events that came since the last: those it finds go behind the ones already queued.
  for (SDL_Event event; most > 0 && SDL_PollEvent(&event); --most) Handle(event);
  FollowTextField();
}

int WindowInput::Arrived() {
  // The pump brings in what the system holds; peeking without a buffer then counts the queue and
  // removes nothing.
  SDL_PumpEvents();
  return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void WindowInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return app_.RequestQuit();
    case SDL_APP_WILLENTERBACKGROUND: return app_.SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND: return app_.SetPaused(false);
    case SDL_WINDOWEVENT: return HandleWindow(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: return HandlePointer(event);
    default: return HandleKeyboard(event);
  }
}

void WindowInput::HandlePointer(const SDL_Event& event) {
  const auto at = [this](float x, float y) { return WindowToScreen() * Vec2{x, y}; };
  if (event.type == SDL_MOUSEWHEEL) return Input().Wheel(event.wheel.preciseY);
  if (event.type == SDL_MOUSEMOTION) return Input().PointerMove(at(event.motion.x, event.motion.y));
  if (event.button.button != SDL_BUTTON_LEFT) return;

  const Vec2 point = at(event.button.x, event.button.y);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    // A press on the black bars is not for the game.
    pressed_ = Rect{{}, app_.screen}.Contains(point);
    if (pressed_) Input().PointerDown(point);
  } else if (std::exchange(pressed_, false)) {
    // A release over a bar still arrives if its press was inside, so a drag that leaves the screen
    // gets its end.
    Input().PointerUp(point);
  }
}

void WindowInput::HandleKeyboard(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      // A held key counts once, but Backspace repeats for as long as it is held.
      if (!event.key.repeat || event.key.keysym.sym == SDLK_BACKSPACE)
        Input().KeyDown(ToKey(event.key.keysym.sym));
      break;
    case SDL_KEYUP: Input().KeyUp(ToKey(event.key.keysym.sym)); break;
    case SDL_TEXTINPUT: Input().TypeText(event.text.text); break;
    case SDL_TEXTEDITING: Input().Compose(event.edit.text); break;
    default: break;
  }
}

void WindowInput::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: app_.SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: app_.SetPaused(false); break;
    default: break;
  }
}

void WindowInput::FollowTextField() {
  if (textField_ == Input().textField) return;
  textField_ = Input().textField;
  if (!textField_) return SDL_StopTextInput();

  // The transform flips y, which swaps top and bottom; Bounds gives the box with its smallest
  // corner first again.
  const Rect field = WindowToScreen().Inverse().Bounds(*textField_);
  const SDL_Rect area{static_cast<int>(field.min.x), static_cast<int>(field.min.y),
                      static_cast<int>(field.Size().x), static_cast<int>(field.Size().y)};
  SDL_SetTextInputRect(&area);
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

Affine WindowInput::WindowToScreen() const {
  // With 800x1600 pixels, a window 400 units wide and a screen 760 wide, the density is 2 and the
  // left bar 20, so the window point (200, 100) becomes (380, 1400).
  const Vec2 pixels = window_.PixelSize();
  const float density = pixels.x / window_.Size().x;
  const float leftBar = std::floor((pixels.x - app_.screen.x) / 2);
  return Affine::Of({-leftBar, pixels.y}, 0, {density, -density});
}

}  // namespace simmer
