/*
 * Wraps the few desktop services the game asks of SDL. Memory that SDL hands out is held in a
 * unique_ptr with SDL_free, so it is released on every way out, a throw included.
 */
#include "platform/Desktop.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"

namespace simmer {
namespace {

constexpr int kBoxAttempts = 2;

}  // namespace

std::filesystem::path UserDataFolder() {
  const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath(nullptr, "simmer"), SDL_free);
  if (!folder) throw NoSaveFolder("there is no folder for saves: {}", SDL_GetError());
  return folder.get();
}

std::string PreferredLanguage() {
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  // The list ends with an entry whose language is null, so an empty list gives the empty string
  // too. For en_US the answer is "en".
  return locales && locales->language ? locales->language : "";
}

void ShowInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log("Cannot open {}: {}", url, SDL_GetError());
}

bool ShowErrorBox(const std::string& title, const std::string& text) {
  // SDL shows the box from a process of its own, which now and then fails to start it on a busy machine.
  const SDL_MessageBoxButtonData button{
      SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "确定"};
  const SDL_MessageBoxData box{
      SDL_MESSAGEBOX_ERROR, nullptr, title.c_str(), text.c_str(), 1, &button, nullptr};
  for (int attempt = 0; attempt < kBoxAttempts; ++attempt) {
    int pressed = 0;
    // Zero means that the box was shown and closed. With a single button, which Return and Escape
    // also press, `pressed` tells nothing more.
    if (SDL_ShowMessageBox(&box, &pressed) == 0) return true;
  }
  Log("No message box could be shown: {}", SDL_GetError());
  return false;
}

}  // namespace simmer
