#include "platform/Desktop.h"

#include <SDL2/SDL.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace simmer {

std::filesystem::path UserDataFolder() {
  const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath(nullptr, "simmer"), SDL_free);
  if (!folder) throw EngineError("there is no folder for saves: {}", SDL_GetError());
  return folder.get();
}

std::string PreferredLanguage() {
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  return locales && locales->language ? locales->language : "";
}

void ShowInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace simmer
