/*
 * Follows the line of main quests, first through the manager alone and then through the quest
 * strip and panel of the running game. Progress is added by quest type, a finished quest is
 * claimed, and only then does the line move on to the next. Progress is saved, which the tests
 * check by relaunching on the same saves.
 */
#include "config/GameTableExtension.h"
#include "config/rows/Config_mainTask.h"
#include "screens/main/MainScreenTest.h"
#include "screens/quests/MainTaskMgr.h"
#include "ui/tips/ShowFingerManager.h"

namespace simmer {
namespace {

class MainTaskMgrTest : public MainScreenTest {
 protected:
  static MainTaskMgr& Quests() { return MainTaskMgr::Instance(); }
  // A read-only view for the checks; a test that has to change the quest goes through Quests().
  static const MainTaskMgr::Data& Quest() { return Quests().GetData; }
};

TEST_F(MainTaskMgrTest, CountsOnlyItsOwnTypeWithinTheTarget) {
  LaunchBare();
  Quests().AddTaskData(kQuestOpenEnvelopes, 1);
  // The type is right but the amount is negative, so the progress must stay at 0.
  Quests().AddTaskData(kQuestCallCustomers, -5);
  EXPECT_EQ(Quest().NowValue, 0);

  // Far more than needed, so the value stops at the target, and the -1 after it takes nothing
  // away.
  Quests().AddTaskData(kQuestCallCustomers, 99);
  Quests().AddTaskData(kQuestCallCustomers, -1);
  // The reward has not been claimed, so this must not move the line on: the index is still 1 after
  // the restart.
  Quests().UpdateNextTask();
  Relaunch();
  EXPECT_EQ(Quest().Index, 1);
  EXPECT_EQ(Quest().NowValue, Quest().Targetvalue);
  EXPECT_TRUE(Quests().IsArriveTask());
}

TEST_F(MainTaskMgrTest, TheLineNeverStallsAndStartsOverAfterItsLastQuest) {
  game.options.scriptedHost = true;
  LaunchBare();
  const int count = static_cast<int>(Tables().GetList<Config_mainTask>().size());
  ASSERT_GE(count, 40);
  for (int id = 1; id <= count; ++id) {
    ASSERT_EQ(Quest().Index, id);
    ASSERT_THAT(Quest().TaskType, testing::AnyOf(1, 3, 16)) << "these advance in every variant";
    EXPECT_EQ(Quests().ActiveQuest().MainTaskReward_2, 0) << "nothing pays it, so the panel hides it";
    // Fill, claim, move on: each round finishes one quest, so the next round must find the
    // following id.
    Quests().AddTaskData(Quest().TaskType, Quest().Targetvalue);
    Quests().GetReward();
    Quests().UpdateNextTask();
  }
  const std::string calls = Run("calls");
  for (const int type : {1, 3, 16}) {
    const std::string reached = fmt::format(R"(["umengOnEvent","ndj_arrival","{}"])", type);
    // The first and last match are the same place only if there is no second report. Both searches
    // also agree when nothing is found, which the next check rules out.
    EXPECT_EQ(calls.find(reached), calls.rfind(reached)) << "reported once for each type: " << type;
    EXPECT_NE(calls.find(reached), std::string::npos) << type;
  }
  Relaunch();
  EXPECT_EQ(Quest().Index, 1);
  EXPECT_GT(Quest().Targetvalue, 0);
  EXPECT_FALSE(Quests().IsArriveTask());
}

TEST_F(MainTaskMgrTest, AnOpenQuestOnlyPointsTheWay) {
  OpenRestaurant();
  Run("tap QuestStrip/Btn\nuntil MainTaskPanel\nexpect false in visible V_GetBtn_Button");
  Run("expect false in visible RedItem\ntap GotoBtn_Button\nwait 0.5\nexpect MainTaskPanel not in panels");
  EXPECT_NEAR(ShowFingerManager::Instance().hander->Position().x, Scenes().At("customerBtn").Position().x,
              0.01);

  constexpr int kUpgradeStaff = 14;
  // Overwrites the type of the current quest, so that the strip's button has to lead to the staff
  // part without playing up to such a quest.
  Quests().GetData.TaskType = kUpgradeStaff;
  Run("tap QuestStrip/GotoBtn\nuntil ManagePanel\nexpect true in visible staffPart");
}

TEST_F(MainTaskMgrTest, AWatchedVideoDoublesTheRewardButNeverClaimsASecondQuest) {
  game.options.scriptedHost = true;
  OpenRestaurant();
  // Completes the current quest and asks for the doubled reward, but leaves the video unanswered.
  const auto askForVideo = [this] {
    Quests().AddTaskData(Quest().TaskType, Quest().Targetvalue);
    Run("wait 1.1\ntap QuestStrip/GetBtn\nuntil MainTaskPanel\ntap VideoDoubleGetBtn_Button");
  };
  double expected = Coins();
  askForVideo();
  EXPECT_EQ(Coins(), expected);
  // Worked out before the answer, because claiming moves ActiveQuest on to the next quest.
  expected += Quests().ActiveQuest().MainTaskReward_1 * 2;
  Run("answer AndroidHelper AdCompleteCallback 1\nwait 0.3");
  EXPECT_EQ(Coins(), expected);

  askForVideo();
  expected += Quests().ActiveQuest().MainTaskReward_1;
  // The plain button claims the second quest while the video is still pending. The late answer
  // must then neither pay again nor claim the third.
  Run("tap V_GetBtn_Button\nanswer AndroidHelper AdCompleteCallback 1\nwait 0.3");
  EXPECT_EQ(Coins(), expected);
  EXPECT_EQ(Quest().Index, 3);
}

}  // namespace

}  // namespace simmer
