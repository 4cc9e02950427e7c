#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/data/Database.h"
#include "platform/FolderLock.h"

struct sqlite3;

namespace simmer {

/// The saves on disk: "saves.db" in the save folder. A write commits at once; folding the grown log back into
/// the file waits for disk syncs, so that happens on a thread of its own, where no frame waits for it.
class SqliteDatabase : public Database {
 public:
  /// Runs a job elsewhere, later.
  using Runner = std::function<void(std::function<void()>)>;
  /// The log is folded back into the file once it has this many pages.
  static constexpr int kCheckpointPages = 1000;

  /// A damaged file is renamed to "saves.db.damaged.<n>" and a new one is made; a new one on a full disk is
  /// made ready with the first write that finds room. Throws EngineError when the folder cannot be used or
  /// another copy of the game has it. Checkpoints go to `runner`, or by default to a thread that the
  /// database owns.
  explicit SqliteDatabase(const std::filesystem::path& folder, Runner runner = {});
  ~SqliteDatabase() override;

  Entries ReadAll() override;
  void Write(const Changes& changes) override;
  std::string WhatBefell() const override { return befell_; }

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
  };

  /// False when the file is damaged.
  bool Open();
  /// Turns the log on and makes the table, which writes to a new file.
  void Prepare();
  void SetAside();
  void Checkpoint();
  void RunCheckpoints(const std::stop_token& stop);

  FolderLock lock_;
  std::string file_;
  /// Said to the player once, when the file was found damaged.
  std::string befell_;
  std::unique_ptr<sqlite3, Closer> connection_;
  /// Writes and checkpoints take turns on the connection.
  std::mutex connectionLock_;
  /// The pages in the log after the last commit, as SQLite reports them.
  int logPages_ = 0;
  /// Not yet, while a new file waits for room on the disk.
  bool prepared_ = false;
  bool checkpointDue_ = false;
  std::condition_variable_any checkpointWanted_;
  Runner runner_;
  std::jthread checkpointer_;
};

}  // namespace simmer
