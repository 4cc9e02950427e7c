#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "drive/Driver.h"
#include "engine/core/ContentFiles.h"
#include "platform/SaveFolder.h"
#include "platform/SqliteDatabase.h"
#include "support/TempFolder.h"

namespace simmer {
namespace {

namespace fs = std::filesystem;

using Snapshot = std::map<std::string, std::string>;

/// Every file of the folder with its bytes.
Snapshot Take(const fs::path& folder) {
  Snapshot files;
  for (const auto& entry : fs::directory_iterator(folder))
    files[entry.path().filename()] = ContentFiles({folder}).Read(entry.path().filename().string());
  return files;
}

/// Saves that a player can read and not write: the file and its log, in a folder that is not the player's.
/// Each test runs in a process of its own, where root, too, then meets the permissions as a player does.
class ReadOnlySaves {
 public:
  ReadOnlySaves() {
    const TempFolder open;
    {
      SqliteDatabase database(open.Path());
      database.Write({{"BaseData_Key", R"({"PlayingLevel":4})"}});
      database.Write({{"Mywall_rewardMgr_localkey", R"({"MywallValue":71.65})"}});
      // Taken while the database is open, so that the last records are still in the log alone.
      for (const char* file : {"saves.db", "saves.db-wal", "lock"})
        fs::copy_file(open.Path() / file, folder.Path() / file);
    }
    for (const char* file : {"saves.db", "saves.db-wal", "lock"})
      fs::permissions(folder.Path() / file, fs::perms::owner_read | fs::perms::group_read);
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    ForgoOverridingPermissions();
    before = Take(folder.Path());
  }
  ReadOnlySaves(const ReadOnlySaves&) = delete;
  ~ReadOnlySaves() { fs::permissions(folder.Path(), fs::perms::owner_all); }

  const fs::path& Path() const { return folder.Path(); }

  TempFolder folder;
  Snapshot before;

 private:
  static void ForgoOverridingPermissions() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    ASSERT_EQ(syscall(SYS_capget, &header, data), 0);
    constexpr unsigned kOverrides = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH | 1u << CAP_FOWNER;
    data[0].effective &= ~kOverrides;
    data[0].permitted &= ~kOverrides;
    data[0].inheritable &= ~kOverrides;
    ASSERT_EQ(syscall(SYS_capset, &header, data), 0);
    ASSERT_NE(access(fs::temp_directory_path().c_str(), W_OK), -1);
  }
};

TEST(SaveFolderTest, SavesThatCannotBeWrittenAreReadAndLeftAsTheyAre) {
  const ReadOnlySaves saves;
  ASSERT_NE(access((saves.Path() / "saves.db").c_str(), W_OK), 0) << "the fixture is writable";
  auto database = OpenSaves(saves.Path());
  EXPECT_EQ(database->ReadAll(),
            (Database::Entries{{"BaseData_Key", R"({"PlayingLevel":4})"},
                               {"Mywall_rewardMgr_localkey", R"({"MywallValue":71.65})"}}));
  EXPECT_THAT(database->WhyNotKept(), testing::HasSubstr("没有写入权限"));

  // The run goes on with what it saves, and leaves no trace of it.
  database->Write({{"BaseData_Key", R"({"PlayingLevel":5})"}, {"Mywall_rewardMgr_localkey", std::nullopt}});
  EXPECT_EQ(database->ReadAll(), (Database::Entries{{"BaseData_Key", R"({"PlayingLevel":5})"}}));
  database.reset();
  EXPECT_EQ(Take(saves.Path()), saves.before);
}

// The saves are read from a copy in the temporary folder; where none can be made there, the game still
// starts.
TEST(SaveFolderTest, SavesThatCannotBeCopiedEitherStartAfreshAndAreLeftAsTheyAre) {
  const TempFolder temporary;
  fs::create_directory(temporary.Path() / "read-only", temporary.Path());
  fs::permissions(temporary.Path() / "read-only", fs::perms::owner_read | fs::perms::owner_exec);
  const ReadOnlySaves saves;
  const std::string before = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
  for (const char* folder : {"read-only", "missing"}) {
    setenv("TMPDIR", (temporary.Path() / folder).c_str(), 1);
    std::unique_ptr<Database> database;
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(database = OpenSaves(saves.Path())) << folder;
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("存档也无法读取，本次游戏从头开始"));
    ASSERT_TRUE(database) << folder;
    EXPECT_EQ(database->ReadAll(), Database::Entries()) << folder;
    EXPECT_THAT(database->WhyNotKept(), testing::HasSubstr("没有写入权限")) << folder;
  }
  before.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", before.c_str(), 1);
  EXPECT_EQ(Take(saves.Path()), saves.before);
  fs::permissions(temporary.Path() / "read-only", fs::perms::owner_all);
}

TEST(SaveFolderTest, SavesThatCanBeWrittenSayNothing) {
  const TempFolder folder;
  EXPECT_EQ(OpenSaves(folder.Path())->WhyNotKept(), "");
}

TEST(SaveFolderTest, TheGameShowsTheProgressAndSaysThatTheRunIsNotKept) {
  const ReadOnlySaves saves;
  Driver game({.saveFolder = saves.Path()});
  game.Launch();
  const auto Run = [&](const std::string& script) { return game.Run(script); };
  Run("until_scene GameScene");
  EXPECT_THAT(Run("text DeviceNotice"),
              testing::HasSubstr("存档无法写入（没有写入权限），本次游戏进度不会保存"));
  EXPECT_EQ(Run("visible DeviceNotice"), "true");
  // It is said once, as the game comes in, and then fades.
  Run("wait 9");
  EXPECT_EQ(Run("visible DeviceNotice"), "false");
  Run("ready");
  EXPECT_EQ(Run("text LevelNumber"), R"("4")");
  Run("autoplay\nwait 5");
  game.Quit();
  EXPECT_EQ(Take(saves.Path()), saves.before);
}

}  // namespace
}  // namespace simmer
