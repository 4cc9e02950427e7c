/*
 * Checks the day's tasks from the sheet they are drawn from to the panel that pays them.
 * DailyTaskData holds the drawn ids, TaskDataManager the live state of each task, and progress is
 * reported through TodayCompleteTaskMgr. Relaunches between the steps show which of this is saved
 * and what a new day resets.
 */
#include "config/GameTableExtension.h"
#include "config/rows/Config_DailyTask.h"
#include "screens/daily/TaskDataManager.h"
#include "screens/main/MainScreenTest.h"
#include "support/TempFolder.h"

namespace simmer {
namespace {

class DailyTaskDataTest : public MainScreenTest {
 protected:
  static std::vector<TaskLookInfo>& Tasks() { return TaskDataManager::Instance().GetTodayInfos(); }
  // Reports the whole target in one go, under the task's type rather than its id.
  static void Finish(const TaskLookInfo& task) {
    TodayCompleteTaskMgr::Instance().AddCompaletes(task.MDailyTaskType, task.Targets);
  }
};

TEST_F(DailyTaskDataTest, KeepsItsFiveTasksForTheDayAndStartsAfreshOnTheNext) {
  LaunchBare();
  // A copy, so that it still holds the first draw after the relaunch below.
  const std::vector<int> drawn = DailyTaskData::Instance().TaskIds();
  ASSERT_EQ(drawn.size(), 5);
  // Setting a task to HadGet by hand must not work while it is unfinished; the state stays
  // NoComplete.
  Tasks()[0].UpateState(TaskState::HadGet);
  EXPECT_EQ(Tasks()[0].MTaskState, TaskState::NoComplete);
  Finish(Tasks()[0]);

  Relaunch(60);
  EXPECT_EQ(DailyTaskData::Instance().TaskIds(), drawn);
  // Claiming works after a relaunch, so progress is saved. The refusal after the next relaunch
  // shows that the claim is saved as well.
  EXPECT_TRUE(Tasks()[0].Claim());
  Relaunch(60);
  EXPECT_FALSE(Tasks()[0].Claim());

  Relaunch(kDay);
  for (const TaskLookInfo& task : Tasks()) {
    EXPECT_EQ(task.HadCompletes, 0);
    EXPECT_EQ(task.MTaskState, TaskState::NoComplete);
  }
}

TEST_F(DailyTaskDataTest, TheSheetDrawsFromTasksThatEveryVariantCounts) {
  LaunchBare();
  const std::vector<Config_DailyTask> rows = Tables().GetList<Config_DailyTask>();
  EXPECT_GE(rows.size(), 8u);
  for (const Config_DailyTask& row : rows) {
    // The draw may pick any row, so a single row of another type or without a reward fails here
    // under its id.
    EXPECT_THAT(row.DailyTaskType, testing::AllOf(testing::Ge(2), testing::Le(5))) << row.DailyTaskID;
    EXPECT_GT(row.DailyTaskReward_1, 0) << row.DailyTaskID;
  }
}

TEST_F(DailyTaskDataTest, TakesWhatThereIsFromAShortSheet) {
  const TempFolder content;
  // Two rows for a draw of five: the result must be ids 1 and 2 once each, in either order, with
  // no repeats to fill the gap.
  content.Write("tables/GameConfig/Config_DailyTask.csv",
                "DailyTaskID,DailyTaskName,DailyTaskContent,DailyTaskType,DailyArriveGoal,DailyTaskReward_1\n"
                "1,a,a,3,1,10\n2,b,b,3,2,20\n");
  game.options.content = {content.Path()};
  LaunchBare();
  EXPECT_THAT(DailyTaskData::Instance().TaskIds(), testing::UnorderedElementsAre(1, 2));
}

TEST_F(DailyTaskDataTest, ThePanelPaysARowAndOpensTheBonusOnceAllAreDone) {
  OpenRestaurant();
  Run("tap taskBtn\nuntil TaskPanel\nexpect true in visible Info_NoComplete\ntap TaskPanel/exitBtn\nwait "
      "0.3");
  for (const TaskLookInfo& task : Tasks()) Finish(task);
  const double coins = Coins();

  Run("tap taskBtn\nuntil TaskPanel\ntap DayTaskItem/canGetBtn\nexpect true in visible gotBtn");
  // Without this, a reward of 0 would let the payment check below pass with nothing paid.
  EXPECT_GT(Tasks()[0].Reward_Coins, 0);
  EXPECT_EQ(Coins(), coins + Tasks()[0].Reward_Coins);
  EXPECT_EQ(TextOf("Info_SliderText"), "5/5");
  Run("tap Info_GetBtn\nexpect true in visible Info_HadGetBtn");
}

}  // namespace

}  // namespace simmer
