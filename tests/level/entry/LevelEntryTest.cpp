/*
 * Checks the ways into a level and back out to the restaurant: at launch, by the start panel, by a
 * direct `Enter`, through the empty scene and by the development controls. Tests that need the
 * restaurant first start in variant 1 or 2, since variant 3 opens in a level. Success is judged by
 * the scene reached, the panels left showing and whether the restaurant is on screen.
 */
#include "engine/gfx/Assets.h"
#include "engine/gfx/TexturePage.h"
#include "engine/ui/InputField.h"
#include "level/LevelTest.h"
#include "level/entry/GameLevelState.h"
#include "level/entry/LevelEntry.h"
#include "level/mode/MainGame.h"
#include "level/panels/Gamepanel_exit.h"
#include "restaurant/GameControlMgr.h"
#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "support/TempFolder.h"
#include "ui/curtain/LoadingPanel.h"
#include "ui/panels/UIManager.h"

namespace simmer {

class LevelEntryTest : public LevelTest {
 protected:
  void LaunchInRestaurant(int variant) {
    game.options.settings.variant = variant;
    Run("launch\nuntil_scene MainGame\nwait 2");
  }
  static bool IsInRestaurant() { return MainGameMgr::Instance().IsRestaurantOnScreen(); }
};

TEST_F(LevelEntryTest, LevelsPastTheLastFileGoRound) {
  LaunchAt(251);
  EXPECT_EQ(Scene().level.id, 51);
  // The board comes from level 51 again, but the HUD keeps showing the player's own count.
  EXPECT_EQ(Shown("LevelNumber"), "251");
  EXPECT_FALSE(IsInRestaurant());
}

TEST_F(LevelEntryTest, TheStartPanelStartsPlayEvenRightAfterAnotherEntry) {
  LaunchInRestaurant(2);
  EXPECT_TRUE(IsInRestaurant());
  GameControlMgr::Instance().ShowEnterGamePanel();
  Run("until Gamepanel_target\nwait 1.5");
  // Asks for a level again while the first entry has only just finished. Play must still start,
  // and the running flag must stay true.
  GameControlMgr::Instance().ShowEnterGamePanel();
  Run("wait 0.5\nready");
  EXPECT_TRUE(Scene().gameStarted);
  EXPECT_TRUE(MainGameMgr::Instance().IsRunningGameScense.Get());
}

// However slowly pictures are read here, the curtain opens within a bound in frames, on a whole frame.
TEST_F(LevelEntryTest, TheLevelsPicturesLoadUnderTheCurtainAndItOpensOnAWholeFrame) {
  LaunchInRestaurant(1);
  int frames = 0;
  std::optional<int> levelFrame;
  bool whole = true;
  // Runs after every frame: counts it, notes the first one on which the level scene exists, and
  // checks that every texture page the frame draws from is loaded.
  game.afterFrame = [&] {
    ++frames;
    const DrawList& frame = game.Running().Prepare();
    if (GameScene::Existing() && !levelFrame) levelFrame = frames;
    whole &= std::ranges::all_of(frame.Pages(), &TexturePage::IsLoaded);
  };
  UIManager::Instance().HideAllPopUp();
  game.Wait(0.5);
  frames = 0;
  // Calling `Enter` directly bypasses the start panel, so the test sets the running flag itself.
  MainGameMgr::Instance().IsRunningGameScense.Set(true);
  LevelEntry::Instance().Enter(2);
  Run("until_scene GameScene");
  game.WaitUntil([] { return !UIManager::Instance().GetBase<LoadingPanel>()->IsShowing(); }, "the curtain",
                 3);
  // The hook holds references to this test's locals, so it has to go before they do.
  game.afterFrame = nullptr;
  ASSERT_TRUE(levelFrame);
  // Its fade in and out, its hold, and at most half a second more for what it hides.
  EXPECT_LE(frames - *levelFrame, 12 + 21 + 31 + 12 + 2);
  EXPECT_TRUE(whole) << "every frame drawn shows its pictures whole";
}

TEST_F(LevelEntryTest, AStartPanelThatRefusesCanBeClosed) {
  Run(R"(set BaseData_Key {"PlayingLevel":100})");
  LaunchInRestaurant(1);
  GameControlMgr::Instance().ShowEnterGamePanel();
  // The refusal must leave the panel up and able to take the tap on its close button. The wait
  // then shows that no level opens late.
  Run("until Gamepanel_start\ntap StartGameBtn\ntap CloseBnt\nwait 2\nexpect Gamepanel_start not in panels");
  EXPECT_TRUE(IsInRestaurant());
}

TEST_F(LevelEntryTest, AnUnreadableLevelLeadsToTheRestaurant) {
  const TempFolder broken;
  // A lone brace is not valid JSON. The folder is added before the launch, and its level 1 is the
  // one the game then reads.
  broken.Write("Levels/1.json", "{");
  game.options.content.push_back(broken.Path());
  Run("launch\nuntil_scene NullGame\nwait 3\nexpect NullGame in scene");
  EXPECT_TRUE(IsInRestaurant());

  // Asking again by hand must end the same way: a toast, no start panel left behind, and the
  // restaurant still on screen.
  GameControlMgr::Instance().ShowEnterGamePanel();
  Run("wait 0.3");
  EXPECT_EQ(Shown("TipShowPanel/Text"), "关卡加载失败");
  Run("wait 2\nexpect Gamepanel_start not in panels");
  EXPECT_TRUE(IsInRestaurant());
}

TEST_F(LevelEntryTest, TheRootCanEnterByWayOfTheEmptyScene) {
  LaunchInRestaurant(2);
  Pebblor::MainGame::Instance().EnterNullScense();
  Run("until_scene NullGame\nready");
  EXPECT_FALSE(IsInRestaurant());
}

TEST_F(LevelEntryTest, OnlyDevelopmentControlsChangeTheLevel) {
  LaunchAt(7);
  EXPECT_THAT(Scenes().At("Hud").Find("LevelSetting"), nullptr);
  EXPECT_THAT(Scenes().At("Hud").Find("NextLevel"), nullptr);

  // The development setting is changed between two runs, so that the second launch starts with it.
  game.Quit();
  game.options.settings.development = true;
  // A level that offers every purchasable booster leaves these buttons clear.
  const auto offerEveryBooster = [&] {
    for (const BoosterType type : kBoosterTypes) Scene().level.availableBoosters[type] = true;
    Scene().purchasableBoosters->SetPurchasableBoostersData();
  };
  Run("launch\nready");
  offerEveryBooster();
  Run("tap Hud/LevelSetting\nuntil ChangeLevelPanel");
  const auto enter = [&](const char* typed) {
    NodeAt("MInputField").Get<InputField>().SetText(typed);
    Run("tap ChangeLevelPanel/OK\nwait 0.5");
  };
  // 7 is the level already in play, and 99999999999 is more than a 32-bit integer holds. A refusal
  // keeps the panel open, so the next entry can be typed straight away.
  for (const char* refused : {"7", "0", "-3", "abc", "10000", "99999999999"}) enter(refused);
  EXPECT_EQ(Shown("NowLevel"), "7");
  enter("12");
  // The comma closes the number, so that 12 can't match 120.
  Run("ready\nexpect \"level\":12, in board");
  // The level just entered has its own set of boosters, so the offer is made again.
  offerEveryBooster();
  Run("tap Hud/NextLevel\nready\nexpect \"level\":13, in board");
  EXPECT_EQ(GameDate::Instance().GetPlayingLevel(), 13);
}

TEST_F(LevelEntryTest, TheLevelStateSwapsItsAreas) {
  LaunchStage();
  const auto& state = Make(R"(<prefab component="GameLevelState">
    <node name="FoodArea"/><node name="LevelArea"/></prefab>)")
                          .Get<GameLevelState>();
  game.Frame();
  for (const bool isOpen : {true, false}) {
    MainGameMgr::Instance().LevelIsOpen.Set(isOpen);
    EXPECT_EQ(state.LevelArea->IsActive(), isOpen);
    EXPECT_EQ(state.FoodArea->IsActive(), !isOpen);
  }
}

// The goals intro leaves the registry as it hides, which must not make the walk miss the panels after it.
TEST_F(LevelEntryTest, EnteringAndAskingToLeaveHideEveryOtherPanel) {
  LaunchInRestaurant(2);
  const std::pair<Action, const char*> sweeps[] = {
      {[] { GameControlMgr::Instance().ShowEnterGamePanel(); }, R"(["LoadingPanel"])"},
      {[] { UIManager::Instance().ShowPopUp<Gamepanel_exit>(); }, R"(["Gamepanel_exit"])"}};
  for (const auto& [sweep, left] : sweeps) {
    // `GetPropPanel` must come after `Gamepanel_target` in the registry to be the panel a faulty
    // walk would miss. Destroying the one from the round before makes it register anew, behind the
    // intro.
    UIManager::Instance().Destroy("GetPropPanel");
    Run("open Gamepanel_target\nopen GetPropPanel\nwait 0.3");
    sweep();
    game.Wait(0.3);
    EXPECT_EQ(Run("panels"), left);
    // Lets the entry begun by the first sweep run its course before the next round opens its
    // panels.
    game.Wait(3);
  }
}

}  // namespace simmer
