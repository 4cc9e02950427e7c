#include "platform/SqliteDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace simmer {

namespace {

constexpr const char* kReadAll = "SELECT key, value FROM saves";

class SqliteError : public EngineError {
 public:
  explicit SqliteError(sqlite3* connection)
      : EngineError("save database: {}", sqlite3_errmsg(connection)), code_(sqlite3_errcode(connection)) {}

  /// Our statements are sound, so a plain error, such as an unknown column, is the file's doing too.
  bool IsDamage() const { return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB || code_ == SQLITE_ERROR; }
  bool IsFull() const { return code_ == SQLITE_FULL; }

 private:
  int code_;
};

class Statement {
 public:
  /// The parameters must outlive the statement.
  Statement(sqlite3* connection, const char* sql, std::initializer_list<std::string_view> parameters = {})
      : connection_(connection) {
    if (sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr) != SQLITE_OK)
      throw SqliteError(connection);
    int index = 0;
    for (const std::string_view text : parameters) {
      sqlite3_bind_text(statement_, ++index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  /// Whether a row came.
  bool Step() {
    const int result = sqlite3_step(statement_);
    if (result != SQLITE_ROW && result != SQLITE_DONE) throw SqliteError(connection_);
    return result == SQLITE_ROW;
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : "";
  }

 private:
  sqlite3* connection_;
  sqlite3_stmt* statement_ = nullptr;
};

void Execute(sqlite3* connection, const char* sql, std::initializer_list<std::string_view> parameters = {}) {
  Statement(connection, sql, parameters).Step();
}

/// Flushes a file to the disk, so that SQLite's own sync of it later has little left to do.
void Sync(const std::string& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

bool IsEmpty(sqlite3* connection) {
  Statement pages(connection, "PRAGMA page_count");
  return pages.Step() && pages.Text(0) == "0";
}

bool IsIntact(sqlite3* connection) {
  Statement check(connection, "PRAGMA quick_check");
  return check.Step() && check.Text(0) == "ok";
}

}  // namespace

void SqliteDatabase::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

SqliteDatabase::SqliteDatabase(const std::filesystem::path& folder, Runner runner)
    : lock_(folder), file_(folder / "saves.db"), runner_(std::move(runner)) {
  if (!Open()) {
    SetAside();
    if (!Open()) throw EngineError("cannot create {}", file_);
  }
  if (!runner_) checkpointer_ = std::jthread([this](const std::stop_token& stop) { RunCheckpoints(stop); });
}

SqliteDatabase::~SqliteDatabase() = default;

bool SqliteDatabase::Open() try {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(file_.c_str(), &connection);
  connection_.reset(connection);
  if (result != SQLITE_OK) throw SqliteError(connection);
  // A connection that shares with nobody needs no index file, and so can read its saves on a full disk.
  Execute(connection, "PRAGMA locking_mode = EXCLUSIVE");
  if (!IsIntact(connection)) return false;
  // In place of SQLite's own checkpoints, which would run inside the commit that fills the log.
  sqlite3_wal_hook(
      connection,
      [](void* database, sqlite3*, const char*, int pages) {
        static_cast<SqliteDatabase*>(database)->logPages_ = pages;
        return SQLITE_OK;
      },
      this);
  try {
    Prepare();
  } catch (const SqliteError& error) {
    // A new file on a full disk holds nothing yet, and is made ready by the first write that finds room.
    if (!error.IsFull() || !IsEmpty(connection)) throw;
    return true;
  }
  Execute(connection, kReadAll);
  return true;
} catch (const SqliteError& error) {
  if (!error.IsDamage()) throw;
  return false;
}

void SqliteDatabase::Prepare() {
  sqlite3* connection = connection_.get();
  Execute(connection, "PRAGMA journal_mode = WAL");
  Execute(connection, "PRAGMA synchronous = NORMAL");
  Execute(connection, "CREATE TABLE IF NOT EXISTS saves (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  prepared_ = true;
}

void SqliteDatabase::SetAside() {
  // Closing would fold the log into the damaged file and delete it; someone may still want both as they are.
  sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  connection_.reset();
  std::string spare;
  for (int n = 1; spare.empty() || std::filesystem::exists(spare); ++n)
    spare = fmt::format("{}.damaged.{}", file_, n);
  befell_ = fmt::format("存档已损坏，已另存为 {}，本次游戏从头开始",
                        std::filesystem::path(spare).filename().string());
  TellPlayer("{} / {} is damaged. It is kept as {}, and the game starts afresh.", befell_, file_, spare);
  for (const char* suffix : {"", "-wal"}) {
    std::error_code not_there;
    std::filesystem::rename(file_ + suffix, spare + suffix, not_there);
  }
}

Database::Entries SqliteDatabase::ReadAll() {
  const std::scoped_lock turn(connectionLock_);
  Entries entries;
  if (!prepared_) return entries;
  Statement rows(connection_.get(), kReadAll);
  while (rows.Step()) entries.emplace(rows.Text(0), rows.Text(1));
  return entries;
}

void SqliteDatabase::Write(const Changes& changes) {
  std::unique_lock turn(connectionLock_);
  sqlite3* connection = connection_.get();
  try {
    if (!prepared_) Prepare();
    Execute(connection, "BEGIN IMMEDIATE");
    for (const auto& [key, value] : changes) {
      if (value) {
        Execute(connection, "REPLACE INTO saves VALUES (?, ?)", {key, *value});
      } else {
        Execute(connection, "DELETE FROM saves WHERE key = ?", {key});
      }
    }
    Execute(connection, "COMMIT");
  } catch (const SqliteError& error) {
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    if (error.IsFull()) throw DiskFull("{}", error.what());
    throw;
  }
  if (logPages_ < kCheckpointPages || checkpointDue_) return;
  checkpointDue_ = true;
  turn.unlock();
  runner_ ? runner_([this] { Checkpoint(); }) : checkpointWanted_.notify_one();
}

void SqliteDatabase::RunCheckpoints(const std::stop_token& stop) {
  std::unique_lock turn(connectionLock_);
  while (checkpointWanted_.wait(turn, stop, [this] { return checkpointDue_; })) {
    turn.unlock();
    Checkpoint();
    turn.lock();
  }
}

void SqliteDatabase::Checkpoint() {
  // Most of the wait is the log's sync, which needs no turn on the connection.
  Sync(file_ + "-wal");
  const std::scoped_lock turn(connectionLock_);
  checkpointDue_ = false;
  if (sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) !=
      SQLITE_OK) {
    Log("The saves' log could not be folded into {}: {}", file_, sqlite3_errmsg(connection_.get()));
  }
}

}  // namespace simmer
