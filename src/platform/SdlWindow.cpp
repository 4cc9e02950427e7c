#include "platform/SdlWindow.h"

#include <SDL2/SDL.h>

#include "engine/gfx/DrawList.h"

namespace {
bool openGlWasLoaded = false;
}  // namespace

/// The leak sanitizer asks this at exit. OpenGL drivers leak, so only runs without them are checked.
extern "C" int __lsan_is_turned_off() { return openGlWasLoaded; }

namespace simmer {
namespace {

constexpr float kShareOfDesktop = 0.9f;
constexpr int kSmallestWidth = 225;
constexpr int kSmallestHeight = 400;

void StartVideo() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw DisplayError("cannot use the display: {}", SDL_GetError());
  // Asking for what the renderer needs spares it from making the window a second time.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
}

/// SDL falls back on these where there is no display, and the game would then run on unseen.
bool ShowsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

/// Whether SDL_VIDEODRIVER, a list of names, asks for this one.
bool IsNamed(std::string_view driver) {
  const char* const named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  for (std::string_view rest = named ? named : ""; !rest.empty();) {
    const std::size_t comma = std::min(rest.find(','), rest.size());
    if (rest.substr(0, comma) == driver) return true;
    rest.remove_prefix(std::min(comma + 1, rest.size()));
  }
  return false;
}

void RefuseUnseenDriver() {
  const char* const driver = SDL_GetCurrentVideoDriver();
  if (!driver || !ShowsNothing(driver) || IsNamed(driver)) return;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw NoDisplay("there is no display to show the game on (SDL found only \"{}\", which shows nothing)",
                  driver);
}

Vec2 SizeOnDesktop() {
  constexpr Vec2 kCanvas = DrawList::kReferenceSize;
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kCanvas / 2;
  return kCanvas * (kShareOfDesktop * std::min(desktop.w / kCanvas.x, desktop.h / kCanvas.y));
}

Vec2 Measure(SDL_Window* window, void (*measure)(SDL_Window*, int*, int*)) {
  int width = 0;
  int height = 0;
  measure(window, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  StartVideo();
  RefuseUnseenDriver();
  Open(title, SizeOnDesktop(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
}

SdlWindow::SdlWindow(Vec2 offscreenSize) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  StartVideo();
  Open("", offscreenSize, 0);
}

SdlWindow::~SdlWindow() {
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::Open(const std::string& title, Vec2 size, std::uint32_t flags) {
  openGlWasLoaded = true;
  // The width is rounded down, so that a window of the canvas's shape has no bars at its sides.
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(size.x), static_cast<int>(std::ceil(size.y)),
                             flags | SDL_WINDOW_OPENGL);
  if (!window_) throw DisplayError("cannot open a window: {}", SDL_GetError());
}

Vec2 SdlWindow::PixelSize() const { return Measure(window_, SDL_GL_GetDrawableSize); }

Vec2 SdlWindow::Size() const { return Measure(window_, SDL_GetWindowSize); }

}  // namespace simmer
