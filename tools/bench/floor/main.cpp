// simmer-floor WIDTH HEIGHT: a bare window. Prints a line at its first frame, and then its peak memory.

#include <SDL2/SDL.h>

#include <iostream>

#include "../Megabytes.h"

int main(int argc, char** argv) {
  if (argc != 3) return EXIT_FAILURE;
  SDL_Init(SDL_INIT_VIDEO);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, SDL_atoi(argv[1]), SDL_atoi(argv[2]), SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) {
    std::cerr << SDL_GetError() << '\n';
    return EXIT_FAILURE;
  }

  constexpr int kFrames = 10;
  for (int frame = 0; frame < kFrames; ++frame) {
    SDL_RenderClear(renderer);
    // Off screen, presenting alone draws nothing.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    SDL_RenderPresent(renderer);
    if (frame == 0) std::cout << "shown" << std::endl;
  }
  std::cout << simmer::Megabytes("VmHWM:") << '\n';
  SDL_Quit();
}
