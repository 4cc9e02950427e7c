/*
 * Buys tables and other fixtures on the management screen and checks what each purchase changes:
 * the blocks in the list, the hall, the coins and the restaurant's record. Blocks are reached by
 * node name, "fixture_" and the fixture's id, and a block's black mask shows that its turn has not
 * come. Since a purchase unlocks the next one, the order of the taps matters within each test.
 */
#include "engine/gfx/Assets.h"
#include "engine/gfx/SpriteLibrary.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/fixtures/GameScenceManger.h"
#include "restaurant/seats/DeskControl.h"
#include "screens/manage/ManageTest.h"
#include "screens/manage/fixtures/FixAreaControl.h"
#include "screens/manage/fixtures/FixBaseControl.h"

namespace simmer {
namespace {

const FixBaseControl& BlockOf(const std::string& fixture) {
  // The named node lies inside its block, so the search goes upwards; the fixture asked for must
  // have a block above it.
  return *Scenes().At("fixture_" + fixture).InAncestors<FixBaseControl>();
}

bool IsMasked(const std::string& fixture) {
  return Scenes().At("fixture_" + fixture + "/blackMask").IsActive();
}

}  // namespace

TEST_F(ManageTest, TablesOpenOneAfterAnotherAndEachBlockIsNamed) {
  // Options are read at launch, and OpenManagement launches the game, so this has to come first.
  game.options.scriptedHost = true;
  OpenManagement(3, 5000);
  Run("calls");
  EXPECT_FALSE(IsMasked("1_1_2"));
  EXPECT_TRUE(IsMasked("1_1_3"));
  EXPECT_TRUE(Shows("fixture_1_1_3/iconLock"));
  EXPECT_TRUE(IsMasked("1_2_2")) << "a level waits for the one below it";
  for (const std::string table : {"1_1_2", "1_1_3"}) {
    EXPECT_TRUE(Shows("fixture_" + table + "/VideoIcon"));
    EXPECT_FALSE(Shows("fixture_" + table + "/stateBtn"));
  }
  // A tap on a masked block must not open its details.
  Tap("fixture_1_1_3/getBtn");
  EXPECT_FALSE(IsUp("FixDetailsPanel"));

  EXPECT_EQ(BlockOf("1_1_3").typeText->GetText(), "3号桌");
  EXPECT_EQ(BlockOf("6_1").typeText->GetText(), "绿植");
  const FixAreaControl& list = Scenes().At("hallContent").Get<FixAreaControl>();
  const auto blocks = Scenes().At("hallContent").GetAll<FixBaseControl>();
  ASSERT_GE(blocks.size(), 3);
  for (size_t i = 0; i < 3; ++i) {
    // The colours alternate down the list: blocks 0 and 2 are yellow, block 1 is green.
    EXPECT_EQ(blocks[i]->nameBG->GetSprite(),
              Sprites().Find(i % 2 == 0 ? list.yellowImage : list.greenImage));
  }

  // Taking table 1_1_2 opens both the next table, 1_1_3, and its own next level, 1_2_2. Table
  // 1_1_4 still waits for 1_1_3.
  Tap("fixture_1_1_2/getBtn");
  Tap("NoVideoBtn");
  EXPECT_FALSE(IsMasked("1_1_3"));
  EXPECT_FALSE(IsMasked("1_2_2"));
  EXPECT_TRUE(IsMasked("1_1_4"));
  EXPECT_THAT(TextOf("fixture_1_1_2/stateText"), testing::HasSubstr("使用中"));
  EXPECT_TRUE(Shows("fixture_1_1_2/goldlight"));

  Tap("fixture_4_2/stateBtn");
  Tap("getBtn_Button");
  // A free table is named by its id, a bought fixture by its kind.
  const std::string calls = Run("calls");
  EXPECT_THAT(calls, testing::HasSubstr(R"(["umengOnEvent","level_device","1_1_2_1"])"));
  EXPECT_THAT(calls, testing::HasSubstr(R"(["umengOnEvent","level_device","食材柜_2"])"));
}

TEST_P(ManageVariantTest, AFixtureIsBoughtOnceAndStandsInTheHall) {
  OpenManagement(GetParam(), 2500);
  // Read before the purchase, so that the last check measures only what the purchase added.
  const int capacity = Record().FoodMax;
  Tap("fixture_4_3/getBtn");
  EXPECT_FALSE(IsUp("FixDetailsPanel")) << "the level below is not owned";

  Tap("fixture_4_2/stateBtn");
  Tap("getBtn_Button");
  EXPECT_EQ(Coins(), 0);
  // Only variant 1 raises popularity for this purchase, by 30.
  EXPECT_EQ(Record().popularity, kFamous + (GetParam() == 1 ? 30 : 0));
  EXPECT_EQ(GameScenceManger::Instance().foodBox->Get<Image>().GetSprite(),
            Sprites().Find("GameScence/ccg/larder_2"));
  EXPECT_FALSE(Shows("fixture_4_3/blackMask"));
  EXPECT_THAT(TextOf("fixture_4_1/stateText"), testing::HasSubstr("已购买"));

  // Both levels are owned by now, so switching between them must offer no purchase and cost
  // nothing. It must not add the capacity again either: the gain stays at 1000.
  for (const std::string level : {"fixture_4_1", "fixture_4_2"}) {
    Tap(level + "/getBtn");
    EXPECT_FALSE(Shows("getBtn_Button"));
    Tap("FixDetailsPanel/UseBtn");
    EXPECT_TRUE(Shows(level + "/goldlight"));
  }
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Record().FoodMax, capacity + 1000);
}

TEST_F(ManageTest, EachTableAddsOneDesk) {
  OpenManagement(2, 1500);
  const auto desks = [] { return DeskControl::Instance().DeskNum(); };
  const double tip = MainGameMgr::Instance().ClientTip;
  Tap("fixture_1_1_2/getBtn");
  Tap("NoVideoBtn");
  EXPECT_EQ(desks(), 2);

  Tap("fixture_1_2_2/getBtn");
  Tap("getBtn_Button");
  // The better table raises the tip by 12, but putting the first one back into use must not change
  // the number of desks.
  EXPECT_EQ(MainGameMgr::Instance().ClientTip, tip + 12);
  Tap("fixture_1_1_2/getBtn");
  Tap("FixDetailsPanel/UseBtn");
  EXPECT_EQ(desks(), 2);

  Tap("fixture_1_1_3/getBtn");
  EXPECT_FALSE(Shows("NoVideoBtn"));
  // The third table is offered for a video only, and the wait leaves time for its reward to arrive
  // before the desks are counted.
  Run("tap FixDetailsPanel/VideoBtn\nwait 3");
  EXPECT_EQ(desks(), 3);
  EXPECT_EQ(Coins(), 0);
}

}  // namespace simmer
