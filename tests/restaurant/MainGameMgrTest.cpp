/*
 * Checks what the restaurant's manager coordinates: switching between restaurant and level,
 * deferred panels, idle videos, tips, quests and envelopes. Setting IsRunningGameScense stands in
 * for really entering a level, and several tests only flip it and let game time pass. Where an
 * advertisement is involved, the scripted host records the calls and the test supplies the answer.
 */
#include "engine/Widgets.h"
#include "restaurant/fixtures/FitmentControl.h"
#include "restaurant/player/LevelInfoMgr.h"
#include "rewards/envelopes/OpenRedPopup3.h"
#include "screens/quests/MainTaskMgr.h"
#include "support/RestaurantTest.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

using MainGameMgrTest = RestaurantTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(MainGameMgrTest, DeferredPanelsWaitForAWholeSecondInTheRestaurant) {
  LaunchBare();
  Node& panel = Scenes().Root().AddChild("panel");
  Node& withdrawn = Scenes().Root().AddChild("withdrawn");
  std::string shown;
  // In the restaurant the answer is false and the action is neither run nor kept, so the caller
  // has to show its panel itself.
  EXPECT_FALSE(Manager().OnlyShowOnMainScense(panel, [&] { shown += "early"; }));

  Manager().IsRunningGameScense.Set(true);
  EXPECT_TRUE(Manager().OnlyShowOnMainScense(panel, [&] { shown += "first"; }));
  // A panel has one place in the queue: the action already waiting stays and this one is dropped.
  Manager().OnlyShowOnMainScense(panel, [&] { shown += "second"; });
  Manager().OnlyShowOnMainScense(withdrawn, [&] { shown += "withdrawn"; });
  Manager().OnlyShowOnMainScense_remove(withdrawn);

  Manager().IsRunningGameScense.Set(false);
  // Half a second is too short, and the return to a level cancels the countdown, so nothing is
  // shown during the next two seconds.
  game.Wait(0.5);
  Manager().IsRunningGameScense.Set(true);
  game.Wait(2);
  EXPECT_EQ(shown, "");

  Manager().IsRunningGameScense.Set(false);
  // The deferred action runs after an unbroken stay, and just once, although three seconds pass.
  game.Wait(3);
  EXPECT_EQ(shown, "first");
}

TEST_F(MainGameMgrTest, ALevelHidesTheRestaurantsEffectsAndHasNoFoodShortage) {
  OpenRestaurant();
  Node& effect = Scenes().Root().AddChild("effect");
  Manager().AddMainScenseEffect(effect);

  Manager().IsRunningGameScense.Set(true);
  // While a level runs, a reported shortage is not taken over, and the state still reads Have.
  Manager().GameFoodState.Set(MainGameMgr::FoodState::No);
  EXPECT_EQ(Manager().GameFoodState.Get(), MainGameMgr::FoodState::Have);
  EXPECT_FALSE(effect.IsActive());
  // The canvas is hidden through its alpha, whereas the effect node is switched off altogether.
  EXPECT_EQ(Manager().GetDynamicCanvas()->Group().alpha, 0);

  Manager().IsRunningGameScense.Set(false);
  EXPECT_TRUE(effect.IsActive());
  EXPECT_EQ(Manager().GetDynamicCanvas()->Group().alpha, 1);
}

TEST_F(MainGameMgrTest, OnlyFiveUntouchedMinutesAskForTheIdleVideo) {
  game.options.scriptedHost = true;
  LaunchBare();
  Manager();
  game.Wait(299);
  game.TapScreen({10, 10});
  // By now 598 seconds have passed, but only 299 since the tap. The two seconds below bring that
  // to 301, past the limit of 300.
  game.Wait(299);
  EXPECT_THAT(Run("calls"), Not(HasSubstr("gj_video")));
  game.Wait(2);
  EXPECT_THAT(Run("calls"), HasSubstr("gj_video"));
}

TEST_F(MainGameMgrTest, TheTipCountsOnlyTheLevelInUse) {
  OpenRestaurant();
  const double firstTip = Manager().ClientTip;
  // Recalculating with nothing changed must not add the tip a second time.
  Manager().UpdateClientTip();
  EXPECT_EQ(Manager().ClientTip, firstTip);

  for (const int level : {2, 3}) {
    FitmentControl::Instance().Unlock(FitymentType::Plant, 1, level);
    FitmentControl::Instance().Using(FitymentType::Plant, 1, level);
    Manager().UpdateClientTip();
  }
  // Level 3 replaces level 2, so only its own reward is added to the first tip, not the sum of
  // both.
  EXPECT_EQ(Manager().ClientTip,
            firstTip + FitmentControl::Instance().GetUsIngInfo(FitymentType::Plant, 1)->RewardCoin);
}

TEST_F(MainGameMgrTest, SpentFoodAdvancesItsQuest) {
  OpenRestaurant();
  MainTaskMgr::Data& quest = MainTaskMgr::Instance().GetData;
  quest.TaskType = kQuestUseFood;
  quest.Targetvalue = 50;
  Economy().AddFood(-30);
  // Food gained must not undo progress: the quest stays at 30 and does not fall to 25. A target of
  // 50 keeps it unfinished.
  Economy().AddFood(5);
  EXPECT_EQ(quest.NowValue, 30);
}

TEST_F(MainGameMgrTest, AWonLevelsEnvelopeGoesOnWhetherItIsOpenedOrNot) {
  OpenRestaurant();
  MainTaskMgr::Data& quest = MainTaskMgr::Instance().GetData;
  quest.TaskType = kQuestOpenEnvelopes;
  int clicks = 0;
  Manager().ShowHbOpenPanel([&] { ++clicks; });
  game.Wait(4);
  // Closing unopened pays no red coins but still has to call the action, or whatever waits for it
  // would be stuck.
  UIManager::Instance().GetBase<OpenRedPopup3>()->OnClose();
  game.Wait(2);
  EXPECT_EQ(Economy().HbCoin.Get(), 0);

  Manager().ShowHbOpenPanel([&] { ++clicks; });
  Run("until OpenRedPopup3\ntap OpenRedPopup3/btnOpen\nwait 4\ntap RedTwoPopup/btnClose");
  EXPECT_EQ(clicks, 2);
  // Both envelopes called the action, but only the opened one counts for the quest.
  EXPECT_EQ(quest.NowValue, 1);
}

TEST_F(MainGameMgrTest, EachRestaurantEnvelopeAsksForTheVideoOfItsOwnPlacement) {
  // Ten calls are needed because the envelope comes with the tenth. The member pointer is captured
  // by value, since the inner function outlives this call.
  const auto tenTimes = [](void (GameDate::*count)()) {
    return [count] {
      for (int i = 0; i < 10; ++i) (Economy().*count)();
    };
  };
  // The last two differ only in the argument: an empty Action still counts as given and selects
  // the placement for a won level.
  const std::pair<std::function<void()>, std::string> openings[] = {
      {tenTimes(&GameDate::TotleReciveCustomer), "zd_hb_video"},
      {tenTimes(&GameDate::TotleHaoPing), "hp_hb_video"},
      {[] { Manager().ShowHbOpenPanel(); }, "qp_hb_video"},
      {[] { Manager().ShowHbOpenPanel(Action{}); }, "xc_win_hb_video"},
  };
  game.options.scriptedHost = true;
  OpenRestaurant();
  Economy().Data().GiveFreeRed = 1;
  for (const auto& [open, placement] : openings) {
    SCOPED_TRACE(placement);
    Run("calls");
    open();
    Run("until OpenRedPopup3\ntap OpenRedPopup3/btnOpen");
    EXPECT_THAT(Run("calls"), HasSubstr(fmt::format(R"(["showRwAd","{}"])", placement)));
    // The scripted host does not finish a video by itself, so the test reports completion; the
    // reward popup is then closed to clear the way for the next opening.
    Run("answer AndroidHelper AdCompleteCallback 1\nuntil RedTwoPopup\nwait 4\ntap "
        "RedTwoPopup/btnClose\nwait 1");
  }
}

TEST_F(MainGameMgrTest, AWonLevelPaysFoodAndExperienceAndExtraMovesCountOnce) {
  OpenRestaurant();
  Manager().AddPlayingLevl(3);
  // The rewards have to survive leaving and starting again: the food is the initial 100 plus 120
  // for the level.
  Reopen();
  EXPECT_EQ(Manager().GetPlayingLevel(), 2);
  EXPECT_EQ(Economy().GetFood(), 100 + 120);
  EXPECT_EQ(LevelInfoMgr::Instance().PlayerEX.Get(), 10);

  Manager().GameAddSteps = 5;
  // Reading the steps spends the extra ones: 25 + 5 = 30 once, then plain 25. A caller that needs
  // the number twice must keep it.
  EXPECT_EQ(Manager().GetGameSteps(25), 30);
  EXPECT_EQ(Manager().GetGameSteps(25), 25);
}

}  // namespace
}  // namespace simmer
