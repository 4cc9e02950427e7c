#pragma once

#include <filesystem>
#include <memory>

#include "engine/data/Database.h"

namespace simmer {

/// The saves in a folder. Where they can be neither opened nor made, as on a full disk, it says so and gives
/// saves that last as long as the run. Throws FolderTaken to a second copy of the game.
std::unique_ptr<Database> OpenSaves(const std::filesystem::path& folder);

}  // namespace simmer
