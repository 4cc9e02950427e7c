#pragma once

#include <filesystem>
#include <string>

namespace simmer {

/// Where this user's saves belong. Throws EngineError when there is no such place.
std::filesystem::path UserDataFolder();

/// The ISO 639-1 code of the user's first language; empty when the system names none.
std::string PreferredLanguage();

void ShowInBrowser(const std::string& url);

}  // namespace simmer
