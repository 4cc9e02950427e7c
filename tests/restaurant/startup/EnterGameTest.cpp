#include "engine/Widgets.h"
#include "restaurant/inflow/AttractSystem.h"
#include "restaurant/player/LevelInfoMgr.h"
#include "restaurant/startup/MGameInitMgr.h"
#include "restaurant/startup/MainGame.h"
#include "support/RestaurantTest.h"

namespace simmer {
namespace {

using EnterGameTest = RestaurantTest;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

TEST_F(EnterGameTest, EveryVariantReachesAWorkingRestaurant) {
  for (const int variant : {1, 2, 3}) {
    game.options.settings.variant = variant;
    Launch();
    Run("until_scene MainGame 5\nwait 1");
    EXPECT_EQ(Economy().GameCoin.Get(), 2000);
    EXPECT_GT(Economy().Data().FoodMax, Economy().GetFood());
    EXPECT_EQ(AttractSystem::Instance().Remains.Get(), 10);
    EXPECT_EQ(LevelInfoMgr::Instance().PlayerLv.Get(), 1);
    EXPECT_EQ(game.audio.music, "main_restaurant_bgm");
    EXPECT_EQ(MainGame::m_this()->AllMaskCanvasgroup->alpha, 0);
    game.Quit();
  }
}

TEST_F(EnterGameTest, OnlyAFirstLaunchLogsInAndOnlyALaterOneShowsTheSplash) {
  game.options.scriptedHost = true;
  Launch();
  Run("answer WeChat_AndroidHelps OnCompleteCallback guest-7\nuntil_scene MainGame");
  const std::string first = Run("calls");
  EXPECT_THAT(first, ContainsRegex("anonymousLogin.*FirstEnterLoading\".*FirstEnterLoadingsuccess"));
  EXPECT_THAT(first, Not(HasSubstr("showSplashAd")));

  Relaunch();
  EXPECT_EQ(Run("calls"), R"([["showSplashAd","splash"]])");
}

TEST_F(EnterGameTest, TheBarWaitsForTheServersTime) {
  game.options.settings.timeHost = "time.example";
  Launch();
  game.Wait(10);
  EXPECT_EQ(Run("scene"), R"("EnterGame")");
  EXPECT_EQ(Run("text SliderText"), R"("0%")");
  EXPECT_EQ(Scenes().At("neterror").Group().alpha, 1);

  game.http.Serve("timestamp", {200, "1772445600"});
  Run("until_scene MainGame 5");
}

TEST_F(EnterGameTest, TheStartUpListCanBeTakenStepByStep) {
  LaunchBare();
  MGameInitMgr::Init();
  MGameInitMgr::Init();
  bool finished = false;
  while (!finished) MGameInitMgr::StartInit([&](int done, int all) { finished = done == all; });
  EXPECT_NE(Run("wait 0.1\nrecord HotSellData_data_localkey"), "null");
  EXPECT_THROW(MGameInitMgr::Run(), EngineError);
}

}  // namespace
}  // namespace simmer
