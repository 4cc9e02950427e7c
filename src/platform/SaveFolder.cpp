/*
 * Chooses where a run keeps its saves. A writable folder gets the real database. One that cannot
 * be written gets a database in memory, filled from a copy of the saves, and one that cannot be
 * opened gets an empty one. In both of these cases the player is told, and whyNotKept holds the
 * reason.
 */
#include "platform/SaveFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "engine/core/Log.h"
#include "engine/data/MemoryDatabase.h"
#include "platform/SqliteDatabase.h"

namespace simmer {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUnopenedNotice = "存档无法打开，本次游戏进度不会保存";

struct Unwritable {
  fs::path path;
  int error = 0;
};

/// The first of the files that a run writes, or of their folder, that this user cannot write.
std::optional<Unwritable> FindUnwritable(const fs::path& folder) {
  // The files come before the folder, so the message names the file at fault if there is one. A
  // file that does not exist yet is passed over, as a writable folder lets it be created.
  for (const fs::path& path : {folder / "saves.db", folder / "saves.db-wal", folder / "lock", folder}) {
    std::error_code not_there;
    if (!fs::exists(path, not_there)) continue;
    if (access(path.c_str(), W_OK) != 0) return Unwritable{path, errno};
  }
  return std::nullopt;
}

/// In the player's words.
std::string Cause(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return "没有写入权限";
    case EROFS: return "磁盘只读";
    default: return std::strerror(error);
  }
}

/// The saves as they stand, log included, read from a copy, so that nothing is written beside them.
Database::Entries ReadCopy(const fs::path& folder) {
  Database::Entries entries;
  fs::path copy;
  try {
    // The random number keeps the copies of two runs apart.
    copy = fs::temp_directory_path() / fmt::format("simmer-saves-{:x}", std::random_device()());
    fs::create_directories(copy);
    // The log can hold changes that have not reached saves.db yet, so it has to come along.
    for (const char* file : {"saves.db", "saves.db-wal"}) {
      if (!fs::exists(folder / file)) continue;
      fs::copy_file(folder / file, copy / file);
      // The copy takes the file's permissions, which are what keeps it from being written.
      fs::permissions(copy / file, fs::perms::owner_read | fs::perms::owner_write);
    }
    // The temporary database is closed at the end of this statement, before its folder is removed.
    // If reading throws, `entries` stays empty and the game starts afresh.
    entries = SqliteDatabase(copy, [](const auto&) {}).ReadAll();
  } catch (const std::exception& error) {
    TellPlayer("存档也无法读取，本次游戏从头开始 / The saves in {} cannot be read either: {}",
               folder.string(), error.what());
  }
  std::error_code left_behind;
  // Empty when not even the temporary folder could be named. A failure to remove the copy is
  // ignored, as the entries are already in memory.
  if (!copy.empty()) fs::remove_all(copy, left_behind);
  return entries;
}

std::unique_ptr<Database> ReadOnly(const fs::path& folder, const Unwritable& unwritable) {
  auto database = std::make_unique<MemoryDatabase>();
  database->whyNotKept = fmt::format("存档无法写入（{}），本次游戏进度不会保存", Cause(unwritable.error));
  // Told before the copy is read, because ReadCopy may add that the saves cannot be read either.
  TellPlayer(
      "{} / {} cannot be written: {}. The game shows what the saves hold, leaves them as they are, and "
      "this run will not be saved.",
      database->whyNotKept, unwritable.path.string(), std::strerror(unwritable.error));
  database->entries = ReadCopy(folder);
  return database;
}

}  // namespace

std::unique_ptr<Database> OpenSaves(const fs::path& folder) try {
  if (const auto unwritable = FindUnwritable(folder)) return ReadOnly(folder, *unwritable);
  return std::make_unique<SqliteDatabase>(folder);
} catch (const FolderTaken&) {
  // FolderTaken is an EngineError as well, so it must be caught first. Otherwise a second copy of
  // the game would start with empty saves instead of being turned away.
  throw;
} catch (const EngineError& error) {
  TellPlayer(
      "{}，游戏从头开始 / The saves in {} cannot be opened ({}). The game starts afresh, and this run "
      "will not be saved.",
      kUnopenedNotice, folder.string(), error.what());
  auto database = std::make_unique<MemoryDatabase>();
  database->whyNotKept = kUnopenedNotice;
  return database;
}

}  // namespace simmer
