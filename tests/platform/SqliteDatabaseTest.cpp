/*
 * Checks that saved entries survive closing and reopening the SQLite file, that a damaged file is
 * set aside for a fresh one, and that the write-ahead log is folded into the main file outside the
 * write that fills it. A database holds its folder from construction to destruction, so the tests
 * use scopes and temporaries to decide when the next one may open it.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/ContentFiles.h"
#include "engine/core/Error.h"
#include "platform/SqliteDatabase.h"
#include "support/TempFolder.h"

namespace simmer {

TEST(SqliteDatabaseTest, KeepsWhatWasWrittenAndAdmitsOneGameAtATime) {
  const TempFolder folder;
  // The key closes a quote and continues with a statement, so it comes back whole only if keys
  // reach SQL as values.
  const std::string odd_key = "'); DROP TABLE saves; --";
  {
    SqliteDatabase database(folder.Path() / "new");
    database.Write({{"gone", "1"}, {odd_key, "old"}});
    // A missing value removes its key, while an existing key takes the new value.
    database.Write({{"gone", std::nullopt}, {odd_key, "火锅"}});
    EXPECT_THAT([&] { SqliteDatabase(folder.Path() / "new"); },
                testing::ThrowsMessage<EngineError>(testing::HasSubstr("another copy of the game")));
  }
  // The scope above has closed the first database; while it lived, this would have thrown.
  EXPECT_EQ(SqliteDatabase(folder.Path() / "new").ReadAll(), (Database::Entries{{odd_key, "火锅"}}));
}

TEST(SqliteDatabaseTest, ADamagedFileIsRenamed) {
  const TempFolder folder;
  const ContentFiles files({folder.Path()});
  // The temporary closes at the end of the statement, so the file read next is complete. The long
  // value makes it span several pages, and half of it is a real truncation.
  SqliteDatabase(folder.Path()).Write({{"long", std::string(50000, 'x')}});
  const std::string whole = files.Read("saves.db");

  int count = 0;
  for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string(4096, '?')}) {
    folder.Write("saves.db", damaged);
    SqliteDatabase database(folder.Path());
    EXPECT_TRUE(database.ReadAll().empty());
    EXPECT_NO_THROW(database.Write({{"key", "1"}}));
    // The second damaged file becomes number 2, since number 1 already exists and must not be
    // overwritten.
    EXPECT_TRUE(files.Read(fmt::format("saves.db.damaged.{}", ++count)) == damaged);
    EXPECT_EQ(database.WhatBefell(),
              fmt::format("存档已损坏，已另存为 saves.db.damaged.{}，本次游戏从头开始", count));
  }
  EXPECT_EQ(SqliteDatabase(folder.Path()).WhatBefell(), "");
}

namespace {

/// Writes records until the log is long enough to be folded in; returns the last value written.
std::string FillLog(SqliteDatabase& database, const std::function<bool()>& enough) {
  std::string value;
  // The bound ends the loop even if the log is never reported full; callers then fail on their own
  // checks.
  for (int count = 0; count < 4 * SqliteDatabase::kCheckpointPages && !enough(); ++count) {
    // The counter makes each value distinct, so finding the last one in the file proves that this
    // very write was folded in.
    value = fmt::format("saved {:05} {}", count, std::string(500, 'x'));
    database.Write({{"record", value}});
  }
  return value;
}

}  // namespace

// Folding the log into the file waits for the disk, so the write that fills the log only asks for it.
TEST(SqliteDatabaseTest, TheLogIsFoldedInAwayFromTheWriteThatFillsIt) {
  const TempFolder folder;
  const ContentFiles files({folder.Path()});
  {
    std::vector<std::function<void()>> asked;
    // The jobs are collected, not run, so the test decides when the checkpoint happens.
    SqliteDatabase database(folder.Path(),
                            [&](std::function<void()> job) { asked.push_back(std::move(job)); });
    const std::string last = FillLog(database, [&] { return !asked.empty(); });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_THAT(files.Read("saves.db"), testing::Not(testing::HasSubstr(last)));
    database.Write({{"more", "1"}});
    EXPECT_EQ(asked.size(), 1u) << "one checkpoint is asked for at a time";
    asked.front()();
    EXPECT_THAT(files.Read("saves.db"), testing::HasSubstr(last));
    database.Write({{"after", "2"}});
    EXPECT_EQ(database.ReadAll().at("record"), last);
  }
  // The keys record, more and after: the later writes outlive the checkpoint too.
  EXPECT_EQ(SqliteDatabase(folder.Path()).ReadAll().size(), 3u);

  // By default the database's own thread does it.
  SqliteDatabase database(folder.Path() / "threaded");
  const ContentFiles threaded({folder.Path() / "threaded"});
  const auto folded = [&] { return threaded.Read("saves.db").find("saved") != std::string::npos; };
  FillLog(database, folded);
  // Polls for up to 1000 x 10 ms, ten seconds, because the thread may still be working after the
  // last write.
  for (int wait = 0; wait < 1000 && !folded(); ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(folded());
}

}  // namespace simmer
