/*
 * Checks the lessons that appear when a board holds a booster not yet taught: what they let the
 * player tap, what ends them and what is remembered. `SetUp` launches level 2 and forgets the
 * lessons, so the next `Play` with a booster starts one.
 */
#include "level/LevelTest.h"
#include "level/guide/PBPropGuideData.h"
#include "level/mode/PBMainGameMgr.h"
#include "restaurant/GameControlMgr.h"
#include "screens/guide/PlayGuidePanel.h"

namespace simmer {

class BoosterGuidesTest : public LevelTest {
 protected:
  void SetUp() override {
    LaunchAt();
    Forget();
  }
  static void Forget() { PBPropGuideData::Instance().GetData = {}; }
  static bool IsTeaching() { return PBMainGameMgr::Instance().IsOnlyClicGuideBlock(); }
  static bool WasTaught(PropGuideType type) { return PBPropGuideData::Instance().GetPropGuideState(type); }
};

TEST_F(BoosterGuidesTest, OnlyTheBoosterTakesATapAndOnlyOnce) {
  Play({"22|"}, {});
  Run("ready\ncell 0 0\nwait 1\nexpect true in visible Hand");
  // The tap on the pair is ignored and costs no move; the tap on the booster below takes 20 to 19.
  EXPECT_EQ(Limit(), "20");
  EXPECT_EQ(Shown("Dir1"), "<Color=red>一次性消除多个方块</color>可以合成道具，快去试试效果吧！");

  Run("cell 2 0\nready\nexpect false in visible DirArea");
  EXPECT_EQ(Limit(), "19");
  EXPECT_TRUE(WasTaught(PropGuideType::ColorBomb));
  EXPECT_FALSE(WasTaught(PropGuideType::ColorBomb_Huojian));

  Relaunch();
  Run("ready");
  // Lessons are remembered per booster and outlast a relaunch: `|` is passed over, `*` still gets
  // its own.
  Play({"22|"}, {});
  EXPECT_FALSE(IsTeaching());
  Play({"2*|"}, {});
  EXPECT_TRUE(IsTeaching());
}

TEST_F(BoosterGuidesTest, AnIcedBoosterIsNotTaught) {
  Play({"223"}, {});
  Scene().level.tiles[2] = {BoosterType::Dynamite, BlockerType::Ice};
  // The iced booster is put into the level after `Play` has built the board, so only a restart
  // brings it into play.
  LevelCourse::Instance().RestartGame();
  EXPECT_FALSE(IsTeaching());
  EXPECT_FALSE(WasTaught(PropGuideType::Zhadan));
}

TEST_F(BoosterGuidesTest, ItEndsWhenItsBoosterIsGoneOrTheBoardIsRebuiltOrLeft) {
  const Action endings[] = {
      [] { Scene().DestroyBooster(Scene().Rules().Cells().Ref(2)); },
      [] { LevelCourse::Instance().RestartGame(); },
      [] { GameControlMgr::Instance().ExitGame(); },
  };
  for (const Action& end : endings) {
    // Without this, the lesson would count as taught after the first round and the next would
    // never start.
    Forget();
    Play({"22|"}, {});
    ASSERT_TRUE(IsTeaching());
    end();
    game.Wait(0.6);
    EXPECT_FALSE(IsTeaching());
    // Leaving the level may have removed the scene, so its taps are checked only while it exists.
    if (GameScene::Existing()) EXPECT_TRUE(Scene().taps.IsOpen());
  }
}

TEST_F(BoosterGuidesTest, TheBoxTypesInColourAndClosesOnlyAfterwards) {
  PlayGuidePanel::Instance().Show("一<color=red>二三</color>四", "好");
  Run("tap ClickArea");
  // Text shown halfway through a coloured run must already carry its closing tag.
  game.WaitUntil([] { return Shown("Dir1") == "一<color=red>二</color>"; }, "the first red character", 1);
  EXPECT_FALSE(Scene().taps.IsOpen());
  Run("wait 0.2\ntap ClickArea");
  EXPECT_TRUE(Scene().taps.IsOpen());
}

}  // namespace simmer
