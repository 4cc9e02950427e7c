#include "engine/AppServices.h"
#include "engine/data/MemoryDatabase.h"
#include "engine/input/InputState.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Compositor.h"
#include "restaurant/taps/ListenScenseClickBase.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

namespace simmer {
namespace {

constexpr const char* kDiskFull = "磁盘已满，游戏进度暂未保存，腾出空间后会自动保存";
constexpr const char* kAllClear = "存档恢复正常，本次游戏的进度都已保存";
constexpr const char* kUnreadable = "部分存档已损坏，已另行保留，这部分进度从头开始";

class DeviceNoticeTest : public GameTest {
 protected:
  std::string Notice() { return Run("visible DeviceNotice") == "true" ? Run("text DeviceNotice") : ""; }
  MemoryDatabase& Disk() { return dynamic_cast<MemoryDatabase&>(game.Saves()); }
  /// Runs that long, adding to `said` each text that the notice comes to show.
  void Watch(double seconds) {
    for (double watched = 0; watched < seconds; watched += kLook) {
      const std::string now = Notice();
      if (!now.empty() && now != shown_) said.push_back(Json::Parse(now)->AsString());
      shown_ = now;
      game.Wait(kLook);
    }
  }
  static constexpr double kLook = 0.1;
  std::vector<std::string> said;
  /// Above every panel, those opened after it too.
  static bool NoticeOnTop() {
    const Node& canvas = Scenes().At("UIRoot");
    return canvas.Child(canvas.ChildCount() - 1).name == "DeviceNotice";
  }

 private:
  std::string shown_;
};

constexpr const char* kLeaveTheLevel =
    "tap Menu/SettingBtn\nwait 0.5\ntap Menu/ExitBtn\nuntil Gamepanel_exit\ntap Gamepanel_exit/ExitBtn\n"
    "until MainPanel";

// A disk on the edge of full fails one write and takes the next. The player is told once that the run is not
// being saved, whichever screen comes in meanwhile, and once that it is, when writing has held.
TEST_F(DeviceNoticeTest, AFlappingDiskIsSaidOnceAndItsAllClearOnceWritingHolds) {
  Disk().full = true;
  Launch();
  Run("until_scene MainGame\nwait 0.1");
  Watch(2);
  Run("until_scene GameScene\nready");
  Watch(9);
  Run(kLeaveTheLevel);
  Watch(2);
  EXPECT_EQ(said, std::vector<std::string>{kDiskFull}) << "said once, as it began";
  EXPECT_TRUE(Disk().entries.empty()) << "a full disk took a write";

  for (int flip = 0; flip < 6; ++flip) {
    Disk().full = flip % 2 == 1;
    Run("tap MainPanel/customerBtn");
    Watch(4);
    ASSERT_EQ(simmer::Saves().Trouble().Get(), flip % 2 ? WriteTrouble::DiskFull : WriteTrouble::None);
  }
  EXPECT_EQ(said, std::vector<std::string>{kDiskFull}) << "a flip is no news";
  Disk().full = false;
  Run("tap MainPanel/customerBtn");
  const std::string played = Run("record BaseData_Key");
  Watch(29);
  EXPECT_EQ(said, std::vector<std::string>{kDiskFull});
  Run("open SetPanel");
  Watch(6);
  EXPECT_EQ(said, (std::vector<std::string>{kDiskFull, kAllClear}));
  EXPECT_TRUE(NoticeOnTop());
  EXPECT_EQ(Notice(), "");

  Relaunch();
  EXPECT_EQ(Run("record BaseData_Key"), played);
  Run("until_scene MainGame\nwait 1");
  EXPECT_EQ(Notice(), "");
}

// A record that cannot be read starts afresh, and is kept aside in the saves. That is said once, whether it
// is found as the game comes in or later, when what keeps it first reads it.
TEST_F(DeviceNoticeTest, RecordsThatCannotBeReadAreSaidOnce) {
  for (const bool atLaunch : {true, false}) {
    said.clear();
    if (atLaunch) Disk().entries["BaseData_Key"] = R"({"PlayingLevel":)";
    Launch();
    Run("until_scene MainGame\nwait 0.1");
    Watch(9);
    if (!atLaunch) {
      EXPECT_EQ(said, std::vector<std::string>{});
      for (const char* key : {"Later_Key", "Later_Key_2"}) {
        simmer::Saves().SaveRaw(key, "[1,");
        EXPECT_FALSE(simmer::Saves().Load<Json>(key));
      }
    }
    Run("until_scene GameScene\nready");
    Watch(9);
    EXPECT_EQ(said, std::vector<std::string>{kUnreadable}) << atLaunch;
    game.Quit();
  }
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

/// The notice's rectangle on the screen.
Rect NoticeOnScreen() {
  return Scenes()
      .At("UICamera")
      .Get<Camera>()
      .WorldToScreen()
      .Bounds(Scenes().At("DeviceNotice/bg").WorldRect());
}

/// What the notice hides that a tap on it would press: the interface's controls beneath it, and the
/// restaurant's furniture and the board's blocks where a tap on the notice reaches them.
std::vector<std::string> ControlsUnderTheNotice() {
  const Rect notice = NoticeOnScreen();
  const Vec2 screen = App::Current().screen;
  Compositor& compositor = App::Current().Get<Compositor>();
  std::vector<std::string> under;
  for (const Compositor::Entry& entry : compositor.Compose()) {
    const auto* target = entry.node->TryGet<PointerTarget>();
    if (!target || !target->IsTappable() || !entry.interactable || entry.alpha == 0 ||
        entry.node->IsWithin(Scenes().At("DeviceNotice")))
      continue;
    const Rect control = entry.camera->WorldToScreen().Bounds(entry.node->WorldRect());
    // A dimmer or a catch-all over the whole screen is no control of its own.
    if (control.Size().y < screen.y / 2 && control.Overlaps(notice)) under.push_back(entry.node->name);
  }
  const bool inLevel = Scenes().SceneName() == "GameScene";
  const Camera& world = Scenes().At(inLevel ? "GameCamera" : "MainGameCamera").Get<Camera>();
  for (const BoxCollider* collider : BoxCollider::All()) {
    const Node& node = collider->GetNode();
    if (!(inLevel ? node.tag == "Block" : node.TryGet<ListenScenseClickBase>() != nullptr)) continue;
    const Rect thing = world.WorldToScreen().Bounds(collider->WorldBounds());
    if (!thing.Overlaps(notice)) continue;
    const auto caught = compositor.TargetAt(thing.Intersection(notice).Centre());
    if (!caught || !caught->node->IsWithin(Scenes().At("DeviceNotice"))) under.push_back(node.name);
  }
  return under;
}

// The foot of the screen holds the controls, and a tap there presses what shows: the notice lies clear of
// them, in the restaurant and in a level, at each size of screen.
TEST(DeviceNoticePlaceTest, TheNoticeLiesOffEveryControlInTheRestaurantAndInALevel) {
  for (const Vec2 screen : {Vec2{750, 1334}, Vec2{1080, 2340}, Vec2{1080, 2520}}) {
    // Saves damaged at the launch, on a full disk, and no sound: the most that the notice says at once.
    UnheardAudio audio;
    Driver game({.settings = {.variant = 1}, .screen = screen, .sound = &audio});
    auto& saves = dynamic_cast<MemoryDatabase&>(game.Saves());
    saves.befell = "存档已损坏，已另存为 saves.db.damaged.1，本次游戏从头开始";
    saves.full = true;
    game.Launch();
    game.Run("until MainPanel\nwait 1");
    ASSERT_EQ(game.Run("visible DeviceNotice"), "true");
    EXPECT_THAT(game.Run("text DeviceNotice"), testing::HasSubstr(kDiskFull));
    EXPECT_THAT(ControlsUnderTheNotice(), testing::IsEmpty())
        << "restaurant at " << screen.x << "x" << screen.y;
    // A tap on it while it stands is a tap on the notice; from its first faded frame it goes to what shows
    // through.
    const auto TapTakenByNotice = [&] {
      const auto caught = App::Current().Get<Compositor>().TargetAt(NoticeOnScreen().Centre());
      return caught && caught->node->IsWithin(Scenes().At("DeviceNotice"));
    };
    EXPECT_TRUE(TapTakenByNotice());
    const CanvasGroup& group = Scenes().At("DeviceNotice").Group();
    game.WaitUntil([&] { return group.alpha < 1; }, "the fade", 10);
    EXPECT_GT(group.alpha, 0.9f);
    EXPECT_FALSE(TapTakenByNotice());
    // The same in a level, for a trouble that begins as it comes in.
    saves.full = false;
    game.Run("wait 9\ntap MainPanel/customerBtn\nwait 35");
    EXPECT_EQ(game.Run("visible DeviceNotice"), "false");
    saves.full = true;
    game.Run("tap MainPanel/levelBtn\nuntil_scene GameScene\nready");
    ASSERT_EQ(game.Run("visible DeviceNotice"), "true") << screen.x;
    EXPECT_THAT(game.Run("text DeviceNotice"), testing::HasSubstr(kDiskFull));
    EXPECT_THAT(ControlsUnderTheNotice(), testing::IsEmpty()) << "level at " << screen.x << "x" << screen.y;
    game.Quit();
  }
}

// On the shortest screen a dialog's low buttons can lie under the notice. A tap on the notice puts it away at
// once, and the next tap there presses the button.
TEST(DeviceNoticePlaceTest, ATapOnTheNoticePutsItAwaySoThatTheButtonItLiesOverCanBePressed) {
  UnheardAudio audio;
  Driver game({.settings = {.variant = 1}, .screen = {750, 1334}, .sound = &audio});
  game.Launch();
  game.Run("until MainPanel\nwait 1\nopen WithdrawUI\nuntil WithdrawUI");
  ASSERT_EQ(game.Run("visible DeviceNotice"), "true");
  const Camera& ui = Scenes().At("UICamera").Get<Camera>();
  const Rect button = ui.WorldToScreen().Bounds(Scenes().At("WithdrawUI/btnWD").WorldRect());
  ASSERT_TRUE(button.Overlaps(NoticeOnScreen())) << "the notice lies clear of the button at this size";
  const Vec2 under = button.Intersection(NoticeOnScreen()).Centre();
  const auto caught = [&] {
    const auto entry = App::Current().Get<Compositor>().TargetAt(under);
    return entry ? entry->node->name : std::string{};
  };
  EXPECT_EQ(caught(), "Face") << "the notice takes the tap on it while it stands";
  Input().PointerDown(under);
  game.Run("wait 0.1");
  Input().PointerUp(under);
  game.Run("wait 0.1");
  EXPECT_EQ(game.Run("panels"), R"(["MainPanel","WithdrawUI"])")
      << "the tap on the notice pressed nothing else";
  EXPECT_LT(Scenes().At("DeviceNotice").Group().alpha, 1);
  EXPECT_EQ(caught(), "btnWD");
  game.Run("wait 1");
  EXPECT_EQ(game.Run("visible DeviceNotice"), "false");
}

}  // namespace
}  // namespace simmer
