#include <gmock/gmock.h>

#include "engine/core/ContentFiles.h"
#include "engine/core/Error.h"
#include "platform/SqliteDatabase.h"
#include "support/TempFolder.h"

namespace simmer {

TEST(SqliteDatabaseTest, KeepsWhatWasWrittenAndAdmitsOneGameAtATime) {
  const TempFolder folder;
  const std::string odd_key = "'); DROP TABLE saves; --";
  {
    SqliteDatabase database(folder.Path() / "new");
    database.Write({{"gone", "1"}, {odd_key, "old"}});
    database.Write({{"gone", std::nullopt}, {odd_key, "火锅"}});
    EXPECT_THAT([&] { SqliteDatabase(folder.Path() / "new"); },
                testing::ThrowsMessage<EngineError>(testing::HasSubstr("another copy of the game")));
  }
  EXPECT_EQ(SqliteDatabase(folder.Path() / "new").ReadAll(), (Database::Entries{{odd_key, "火锅"}}));
}

TEST(SqliteDatabaseTest, ADamagedFileIsRenamed) {
  const TempFolder folder;
  const ContentFiles files({folder.Path()});
  SqliteDatabase(folder.Path()).Write({{"long", std::string(50000, 'x')}});
  const std::string whole = files.Read("saves.db");

  int count = 0;
  for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string(4096, '?')}) {
    folder.Write("saves.db", damaged);
    SqliteDatabase database(folder.Path());
    EXPECT_TRUE(database.ReadAll().empty());
    EXPECT_NO_THROW(database.Write({{"key", "1"}}));
    EXPECT_TRUE(files.Read(fmt::format("saves.db.damaged.{}", ++count)) == damaged);
  }
}

}  // namespace simmer
