/*
 * Checks the way from the EnterGame scene to a working restaurant in MainGame. Launch runs the
 * full path with its curtain, time request, loading bar and login or splash ad, while
 * MGameInitMgr's list of start-up steps is also driven by hand. Options such as the variant, the
 * scripted host and the time host are set before the launch, and the tests then follow scenes,
 * host calls, web requests and the state of the systems.
 */
#include "engine/Widgets.h"
#include "restaurant/boosts/ActivitySystem.h"
#include "restaurant/boosts/HotSellControl.h"
#include "restaurant/dishes/FoodInfoMgr.h"
#include "restaurant/fixtures/FitmentControl.h"
#include "restaurant/inflow/AttractSystem.h"
#include "restaurant/player/LevelInfoMgr.h"
#include "restaurant/staff/LaborerMgr.h"
#include "restaurant/startup/EnterGame.h"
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
  // A new player has to start with the same figures in each variant; quitting at the end lets the
  // next round launch with its own.
  for (const int variant : {1, 2, 3}) {
    game.options.settings.variant = variant;
    Launch();
    Run("until_scene MainGame 5\nwait 1");
    EXPECT_EQ(Economy().GameCoin.Get(), 2000);
    EXPECT_GT(Economy().Data().FoodMax, Economy().GetFood());
    EXPECT_EQ(AttractSystem::Instance().Remains.Get(), 10);
    EXPECT_EQ(LevelInfoMgr::Instance().PlayerLv.Get(), 1);
    EXPECT_EQ(game.audio.music, "main_restaurant_bgm");
    // An alpha of 0 means that the mask over the restaurant has cleared completely.
    EXPECT_EQ(MainGame::m_this()->AllMaskCanvasgroup->alpha, 0);
    game.Quit();
  }
}

class EnterGameVariantTest : public RestaurantTest, public testing::WithParamInterface<int> {};

TEST_P(EnterGameVariantTest, WhatThePlayerOwnsOutlastsARelaunchAndADayChange) {
  using enum LaborerData::RoleType;
  game.options.settings.variant = GetParam();
  Launch();
  Run("until_scene MainGame 5\nwait 1");
  // One change is made in each of several systems, so that a system that fails to save or load
  // shows up by name. The coins go from 2000 to 1300.
  Economy().AddCoins(-700);
  FitmentControl::Instance().Using(FitymentType::Plant, 1, 2);
  FoodInfoMgr::Instance().SetDataInfo(3, 2, true, true);
  LaborerMgr::Instance().UpdateInfo(Usher, 3);
  AttractSystem::Instance().Expend(4);
  ActivitySystem::Instance().EarnActive();
  HotSellControl::Instance().AddHotSellFill(3);

  // The immediate relaunch has to come first: after a day the charges and the boosts are full
  // again, and their saved values could no longer be seen.
  for (const double later : {0.0, kDay}) {
    Relaunch(later);
    Run("until_scene MainGame 5\nwait 1");
    SCOPED_TRACE(fmt::format("{} s later", later));
    EXPECT_EQ(Economy().GameCoin.Get(), 1300);
    EXPECT_EQ(FitmentControl::Instance().GetInfoUsingLv(FitymentType::Plant, 1), 2);
    EXPECT_EQ(FoodInfoMgr::Instance().GetInfo(3).Lv, 2);
    EXPECT_EQ(LaborerMgr::Instance().GetInfo(Usher).Lv, 3);
    EXPECT_EQ(HotSellControl::Instance().mData.hotSellFill, 3);
    // Charges come back with time, and the day's boosts with the day.
    EXPECT_EQ(AttractSystem::Instance().Remains.Get(), later == 0 ? 6 : 10);
    // Five earn boosts a day: one is used, leaving 4 on the same day, and the next day has 5
    // again.
    EXPECT_EQ(ActivitySystem::Instance().mData.Day_Remain_earn, later == 0 ? 4 : 5);
  }
}

INSTANTIATE_TEST_SUITE_P(Variants, EnterGameVariantTest, testing::Values(1, 2, 3));

TEST_F(EnterGameTest, OnlyAFirstLaunchLogsInAndOnlyALaterOneShowsTheSplash) {
  game.options.scriptedHost = true;
  Launch();
  // The scripted host does not answer by itself, so the test completes the login before the
  // restaurant can appear.
  Run("answer WeChat_AndroidHelps OnCompleteCallback guest-7\nuntil_scene MainGame");
  const std::string first = Run("calls");
  // The pattern also fixes the order: login, start of loading, then its success.
  EXPECT_THAT(first, ContainsRegex("anonymousLogin.*FirstEnterLoading\".*FirstEnterLoadingsuccess"));
  EXPECT_THAT(first, Not(HasSubstr("showSplashAd")));

  Relaunch();
  // The whole list is compared, so a second login or any other call would fail the test too.
  EXPECT_EQ(Run("calls"), R"([["showSplashAd","splash"]])");
}

TEST_F(EnterGameTest, TheBarWaitsForTheServersTime) {
  game.options.settings.timeHost = "time.example";
  Launch();
  game.Wait(10);
  // No answer is served yet, so after 10 s the bar is still at 0 and the network error is visible.
  EXPECT_EQ(Run("scene"), R"("EnterGame")");
  EXPECT_EQ(Run("text SliderText"), R"("0%")");
  EXPECT_EQ(Scenes().At("neterror").Group().alpha, 1);

  // Start-up goes on in the same launch once an answer is there, so the game has to ask again by
  // itself.
  game.http.Serve("timestamp", {200, "1772445600"});
  Run("until_scene MainGame 5");
}

TEST_F(EnterGameTest, TheCurtainRestsHalfASecondBeforeTheClockAndBeforeTheRestaurant) {
  game.options.settings.timeHost = "time.example";
  game.http.Serve("timestamp", {200, "1772445600"});
  Launch();
  // Black for 0.5 s, clearing for 0.5 s, clear for 0.5 s: only then is the server asked.
  game.Wait(1.4);
  // The checks at 1.4 s and 1.6 s enclose the moment at 1.5 s when the request is due.
  EXPECT_TRUE(game.http.requests.empty());
  game.Wait(0.2);
  EXPECT_FALSE(game.http.requests.empty());

  const Image& curtain = *Scenes().FindFirst<EnterGame>()->mMask;
  // Small steps catch the moment the curtain turns fully black, which the timing below is measured
  // from. The limit of 600 steps ends the loop if it never does, and the assertion then reports
  // it.
  for (int frame = 0; curtain.color.a < 1 && frame < 600; ++frame) game.Wait(0.01);
  ASSERT_EQ(curtain.color.a, 1);
  game.Wait(0.4);
  // Still in the old scene after 0.4 s of black, the game must change within the next 0.3 s.
  EXPECT_EQ(Run("scene"), R"("EnterGame")");
  Run("until_scene MainGame 0.3");
}

TEST_F(EnterGameTest, TheStartUpListCanBeTakenStepByStep) {
  LaunchBare();
  MGameInitMgr::Init();
  // A second Init must not disturb the list; the loop below still has to reach its end.
  MGameInitMgr::Init();
  // StartInit reports the steps done and their total, and the list is complete when both are
  // equal.
  bool finished = false;
  while (!finished) MGameInitMgr::StartInit([&](int done, int all) { finished = done == all; });
  // A saved hot-sale record shows that the steps really did their work and did not just count.
  EXPECT_NE(Run("wait 0.1\nrecord HotSellData_data_localkey"), "null");
  // With the list already worked through, running it again is an error.
  EXPECT_THROW(MGameInitMgr::Run(), EngineError);
}

}  // namespace
}  // namespace simmer
