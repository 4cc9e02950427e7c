#pragma once

#include <filesystem>
#include <memory>

#include "engine/data/Database.h"
#include "platform/FolderLock.h"

struct sqlite3;

namespace simmer {

/// The saves on disk: "saves.db" in the save folder.
class SqliteDatabase : public Database {
 public:
  /// A damaged file is renamed to "saves.db.damaged.<n>" and a new one is made. Throws EngineError when the
  /// folder cannot be used or another copy of the game has it.
  explicit SqliteDatabase(const std::filesystem::path& folder);

  Entries ReadAll() override;
  void Write(const Changes& changes) override;

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
  };

  /// False when the file is damaged.
  bool Open();
  void SetAside();

  FolderLock lock_;
  std::string file_;
  std::unique_ptr<sqlite3, Closer> connection_;
};

}  // namespace simmer
