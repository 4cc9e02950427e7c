/*
 * Checks that the test shortcuts exist on the main screen only in development mode and that they
 * change the real game data. A separate test drives a Toggle_Point made from prefab text and
 * watches where its knob comes to rest.
 */
#include "bridge/ads/AdControl.h"
#include "rewards/account/RedWithdrawData.h"
#include "screens/main/MainScreenTest.h"

namespace simmer {
namespace {

class TestControlsTest : public MainScreenTest {};

TEST_F(TestControlsTest, PlayersHaveNone) {
  OpenRestaurant();
  // The nodes must be absent altogether, not just hidden.
  for (const char* name : {"qaBtn", "testBtn", "addHotFillBtn", "mainTaskTestBtn", "LevelBtn", "FPS"}) {
    EXPECT_EQ(Scenes().At("MainPanel").Find(name), nullptr) << name;
  }
}

TEST_F(TestControlsTest, DevelopersGetTheShortcutsAndThePanel) {
  // Must be set before OpenRestaurant, which launches the game.
  game.options.settings.development = true;
  OpenRestaurant();
  Run("tap addHotFillBtn\ntap mainTaskTestBtn\nwait 1");
  EXPECT_EQ(TextOf("hotSellText"), "1/10");
  EXPECT_EQ(TextOf("SliderInfo"), "(1/2)");
  EXPECT_EQ(TextOf("FPS"), "FPS:60.00");

  Run("tap qaBtn\nuntil GameQAPanel\ntap 增加钱币+50000\ntap 关闭广告\ntap 增加提现券+5");
  EXPECT_EQ(Scenes().At("GameQAPanel/Content").ChildCount(), 14);
  // The 50000 come on top of the 2000 already there; the later 5000 make it 57000.
  EXPECT_EQ(Coins(), 52000);
  EXPECT_FALSE(AdControl::Instance().isShowAd);
  EXPECT_EQ(RedWithdrawData::Instance().redData.voucher, 5);
  // A second opening reuses the rows.
  Run("tap GameQAPanel/CloseBtn_Button\nwait 0.3\ntap qaBtn\nuntil GameQAPanel");
  EXPECT_EQ(Scenes().At("GameQAPanel/Content").ChildCount(), 14);
  Run("tap 增加钱币+5000");
  EXPECT_EQ(Coins(), 57000);
  Run("tap GameQAPanel/CloseBtn_Button\nwait 0.3\ntap testBtn\nuntil OpenRedPopup3");
}

TEST_F(TestControlsTest, AKnobEndsWhereItsToggleDoes) {
  LaunchStage();
  Node& node = Make(R"(<prefab component="Toggle_Point" OnPos="30 0" OffPos="-30 0">
                         <toggle name="TargetToggle"/><node name="mPoint"/>
                       </prefab>)");
  // Turns the toggle, lets the game run and returns the knob's x. The calls build on one another,
  // each starting where the last left the knob.
  const auto knobAfter = [&](bool on, double seconds) {
    node.Get<Toggle>("TargetToggle").SetOn(on);
    game.Wait(seconds);
    return node.At("mPoint").AnchoredPosition().x;
  };
  EXPECT_EQ(knobAfter(false, 0.05), -30);
  EXPECT_GT(knobAfter(true, 0.1), -30);
  // The toggle turns back only 0.1 seconds after it was switched on, and the knob must still end
  // at the off position.
  EXPECT_EQ(knobAfter(false, 0.5), -30);
  EXPECT_EQ(knobAfter(true, 0.5), 30);
}

}  // namespace

}  // namespace simmer
