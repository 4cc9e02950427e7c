#include "engine/AppServices.h"
#include "engine/data/MemoryDatabase.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

namespace simmer {
namespace {

constexpr const char* kDiskFull = "磁盘已满，游戏进度暂未保存，腾出空间后会自动保存";
constexpr const char* kAllClear = "存档恢复正常，本次游戏的进度都已保存";

class DeviceNoticeTest : public GameTest {
 protected:
  std::string Notice() { return Run("visible DeviceNotice") == "true" ? Run("text DeviceNotice") : ""; }
  MemoryDatabase& Disk() { return dynamic_cast<MemoryDatabase&>(game.Saves()); }
  /// Above every panel, those opened after it too.
  static bool NoticeOnTop() {
    const Node& canvas = Scenes().At("UIRoot");
    return canvas.Child(canvas.ChildCount() - 1).name == "DeviceNotice";
  }
};

/// Pixels above the foot of the screen: within the notice, and within the row of buttons that it lies over.
constexpr float kOverTheFoot = 20;
constexpr const char* kLeaveTheLevel =
    "tap Menu/SettingBtn\nwait 0.5\ntap Menu/ExitBtn\nuntil Gamepanel_exit\ntap Gamepanel_exit/ExitBtn\n"
    "until MainPanel";

// The notice lies over the controls at the foot of the screen, so it says a trouble as it begins and as each
// scene comes in while it lasts, and is gone again some seconds later.
TEST_F(DeviceNoticeTest, AFullDiskIsSaidWhileItLastsAndTheRunIsSavedOnceThereIsRoom) {
  Disk().full = true;
  Launch();
  Run("until_scene MainGame\nwait 0.2");
  EXPECT_THAT(Notice(), testing::HasSubstr(kDiskFull));
  Run("until_scene GameScene\nready\nwait 9");
  EXPECT_EQ(Notice(), "");
  Run(kLeaveTheLevel);
  EXPECT_EQ(Run("scene"), "\"NullGame\"");
  EXPECT_THAT(Notice(), testing::HasSubstr(kDiskFull));
  // It takes no taps: the level button that it lies over still does.
  game.TapScreen({ScreenSize().x / 2, kOverTheFoot});
  Run("until_scene GameScene");
  EXPECT_THAT(Notice(), testing::HasSubstr(kDiskFull));
  Run("ready");
  Run(kLeaveTheLevel);
  const std::string played = Run("record BaseData_Key");
  EXPECT_TRUE(Disk().entries.empty()) << "a full disk took a write";

  Disk().full = false;
  Run("wait 0.1");
  EXPECT_THAT(Notice(), testing::HasSubstr(kAllClear));
  Run("open SetPanel\nwait 0.1");
  EXPECT_TRUE(NoticeOnTop());
  Run("wait 4");
  EXPECT_EQ(Notice(), "");
  EXPECT_FALSE(Disk().entries.empty());
  Relaunch();
  EXPECT_EQ(Run("record BaseData_Key"), played);
  Run("until_scene MainGame\nwait 1");
  EXPECT_EQ(Notice(), "");
}

// What the quit cannot write is lost, and said; what was written before the disk filled is kept.
TEST_F(DeviceNoticeTest, AFullDiskAtTheQuitLosesOnlyWhatCameAfterTheLastSave) {
  Launch();
  Run("until_scene GameScene\nready");
  const Database::Entries saved = Disk().entries;
  Disk().full = true;
  Run(kLeaveTheLevel);
  std::vector<std::string> changed;
  for (const auto& [key, text] : saved) {
    if (simmer::Saves().Raw(key) != text) changed.push_back(key);
  }
  ASSERT_FALSE(changed.empty());
  testing::internal::CaptureStderr();
  game.Quit();
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::HasSubstr("存档仍无法写入，最后一次成功存档之后的进度没有保存"));
  EXPECT_EQ(Disk().entries, saved);
  Disk().full = false;
  game.Launch();
  for (const std::string& key : changed) EXPECT_EQ(simmer::Saves().Raw(key), saved.at(key)) << key;
}

/// A machine with no sound device.
class UnheardAudio : public SilentAudio {
 public:
  std::string WhyUnheard() const override { return "没有可用的声音设备，本次游戏没有声音"; }
};

TEST(DeviceNoticeOnceTest, ADamagedSaveAndMissingSoundAreSaidOnceAsTheGameComesIn) {
  const TempFolder folder;
  folder.Write("saves.db", std::string(4096, '?'));
  UnheardAudio audio;
  Driver game({.saveFolder = folder.Path(), .sound = &audio});
  game.Launch();
  const auto Notice = [&] {
    return game.Run("visible DeviceNotice") == "true" ? game.Run("text DeviceNotice") : "";
  };
  game.Run("until_scene MainGame\nwait 0.5");
  EXPECT_EQ(Notice(),
            "\"存档已损坏，已另存为 saves.db.damaged.1，本次游戏从头开始\\n"
            "没有可用的声音设备，本次游戏没有声音\"");
  game.Run("wait 9");
  EXPECT_EQ(Notice(), "");
  game.Run("until_scene GameScene\nready");
  game.Run(kLeaveTheLevel);
  EXPECT_EQ(game.Run("scene"), "\"NullGame\"");
  EXPECT_EQ(Notice(), "") << "said once";
  game.Quit();
  EXPECT_EQ(ContentFiles({folder.Path()}).Read("saves.db.damaged.1"), std::string(4096, '?'));
}

}  // namespace
}  // namespace simmer
