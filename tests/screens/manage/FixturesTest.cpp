#include "engine/gfx/Assets.h"
#include "engine/gfx/SpriteLibrary.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/fixtures/GameScenceManger.h"
#include "restaurant/seats/DeskControl.h"
#include "screens/manage/ManageTest.h"

namespace simmer {

TEST_P(ManageVariantTest, AFixtureIsBoughtOnceAndStandsInTheHall) {
  OpenManagement(GetParam(), 2500);
  const int capacity = Record().FoodMax;
  Tap("fixture_4_3/getBtn");
  EXPECT_FALSE(IsUp("FixDetailsPanel")) << "the level below is not owned";

  Tap("fixture_4_2/stateBtn");
  Tap("getBtn_Button");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Record().popularity, kFamous + (GetParam() == 1 ? 30 : 0));
  EXPECT_EQ(GameScenceManger::Instance().foodBox->Get<Image>().GetSprite(),
            Sprites().Find("GameScence/ccg/larder_2"));
  EXPECT_FALSE(Shows("fixture_4_3/blackMask"));
  EXPECT_THAT(TextOf("fixture_4_1/stateText"), testing::HasSubstr("已购买"));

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
  EXPECT_EQ(MainGameMgr::Instance().ClientTip, tip + 12);
  Tap("fixture_1_1_2/getBtn");
  Tap("FixDetailsPanel/UseBtn");
  EXPECT_EQ(desks(), 2);

  Tap("fixture_1_1_3/getBtn");
  EXPECT_FALSE(Shows("NoVideoBtn"));
  Run("tap FixDetailsPanel/VideoBtn\nwait 3");
  EXPECT_EQ(desks(), 3);
  EXPECT_EQ(Coins(), 0);
}

}  // namespace simmer
