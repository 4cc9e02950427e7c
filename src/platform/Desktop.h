#pragma once

#include <filesystem>
#include <string>

namespace simmer {

/// Where this user's saves belong. Throws EngineError when there is no such place.
std::filesystem::path UserDataFolder();

void ShowInBrowser(const std::string& url);

}  // namespace simmer
