#pragma once

#include <filesystem>
#include <memory>

#include "engine/data/Database.h"

namespace simmer {

/// The saves in a folder. Where they can be read but not written, it gives what they hold, writes nothing in
/// the folder, and keeps the run's saves for as long as it lasts; where they can be neither opened nor made,
/// it starts afresh likewise. Either way it says why. Throws FolderTaken to a second copy of the game.
std::unique_ptr<Database> OpenSaves(const std::filesystem::path& folder);

}  // namespace simmer
