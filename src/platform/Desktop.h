#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Error.h"

namespace simmer {

struct NoSaveFolder : EngineError {
  using EngineError::EngineError;
};

/// Where this user's saves belong, made if need be. Throws NoSaveFolder when there is no such place.
std::filesystem::path UserDataFolder();

/// The ISO 639-1 code of the user's first language; empty when the system names none.
std::string PreferredLanguage();

void ShowInBrowser(const std::string& url);

/// A box of the system's own with the text and an OK button, until the player closes it. False, at once,
/// where none can be shown.
bool ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace simmer
