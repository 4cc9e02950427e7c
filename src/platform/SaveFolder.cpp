#include "platform/SaveFolder.h"

#include "engine/core/Log.h"
#include "engine/data/MemoryDatabase.h"
#include "platform/SqliteDatabase.h"

namespace simmer {

std::unique_ptr<Database> OpenSaves(const std::filesystem::path& folder) try {
  return std::make_unique<SqliteDatabase>(folder);
} catch (const FolderTaken&) {
  throw;
} catch (const EngineError& error) {
  Log("The saves in {} cannot be opened ({}). The game starts afresh, and this run will not be saved.",
      folder.string(), error.what());
  return std::make_unique<MemoryDatabase>();
}

}  // namespace simmer
