/*
 * Checks what an absence does to the food stock and what the OutLinePanel offers on return.
 * ComeBackAfter opens the restaurant, sets an exact stock and reopens after the given minutes. The
 * tests then read the stock, the panel's text and the effect of its buttons.
 */
#include "restaurant/GameControlMgr.h"
#include "restaurant/offline/OutlineMgr.h"
#include "support/RestaurantTest.h"

namespace simmer {
namespace {

constexpr double kMinute = 60;

class OutlineMgrTest : public RestaurantTest {
 protected:
  void ComeBackAfter(double minutes, int food) {
    OpenRestaurant();
    // Adds the difference, which may be negative, so that the stock is exactly the given amount.
    Economy().AddFood(food - Economy().GetFood());
    Reopen(minutes * kMinute);
  }
};

TEST_F(OutlineMgrTest, EachMinuteAwayUsesFoodButAClockThatWentBackGivesNone) {
  ComeBackAfter(60, 1000);
  // An hour at 7 food a minute uses 420 of 1000 and leaves 580.
  EXPECT_EQ(Economy().GetFood(), 1000 - 60 * 7);
  EXPECT_FALSE(IsShowing("OutLinePanel"));

  Reopen(-30 * kMinute);
  EXPECT_EQ(OutlineMgr::Instance().OutlineMinutes, 0);
  EXPECT_EQ(Economy().GetFood(), 580);

  // Minutes spent playing are not an absence: if they were, reopening would take 14 food.
  game.Wait(2 * kMinute);
  Reopen();
  EXPECT_EQ(Economy().GetFood(), 580);
}

TEST_F(OutlineMgrTest, ALongAbsenceEarnsFood) {
  ComeBackAfter(600, 1000);
  // Ten hours would use 4200 food, so the stock runs out and stops at 0. The 300 on offer are
  // added only by the button.
  EXPECT_EQ(Economy().GetFood(), 0);
  EXPECT_EQ(Run("text OutLinePanel/Foods_Text"), R"("+300")");
  Run("tap OutLinePanel/Getbtn_Button");
  EXPECT_EQ(Economy().GetFood(), 300);
  EXPECT_FALSE(IsShowing("OutLinePanel"));

  // The restaurant greets a returning player once a run, not after every level.
  GameControlMgr::Instance().OnEnterGame();
  Run("until_scene GameScene\nwait 2");
  GameControlMgr::Instance().ExitGame();
  game.Wait(5);
  EXPECT_EQ(Run("panels"), R"(["MainPanel"])");
  EXPECT_EQ(Economy().GetFood(), 300);
}

TEST_F(OutlineMgrTest, TheWelcomeBackWaitsUntilTheRestaurantIsOnScreen) {
  OpenRestaurant();
  Relaunch(600 * kMinute);
  // While a level is marked as running, the panel has to hold back, and it must still come once
  // the mark is gone.
  Manager().IsRunningGameScense.Set(true);
  game.Wait(3);
  EXPECT_FALSE(IsShowing("OutLinePanel"));
  Manager().IsRunningGameScense.Set(false);
  Run("until OutLinePanel 2");
}

TEST_F(OutlineMgrTest, TheVideoFillsTheStockOnceItIsWatched) {
  // With the scripted host the video ends only when the test answers, so the stock can be checked
  // before and after.
  game.options.scriptedHost = true;
  ComeBackAfter(90, 100);
  Run("tap OutLinePanel/VideoBtn_Button");
  EXPECT_THAT(Run("calls"), testing::HasSubstr(R"(["showRwAd","food_video")"));
  EXPECT_EQ(Economy().GetFood(), 100);
  Run("answer AndroidHelper AdCompleteCallback 1\nwait 0.1");
  EXPECT_TRUE(Economy().FoodIsMax());
  EXPECT_FALSE(IsShowing("OutLinePanel"));
}

}  // namespace
}  // namespace simmer
