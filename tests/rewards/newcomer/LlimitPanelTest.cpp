/*
 * Plays the newcomer task panel: progress is logged, a reward is claimed, and the panel is opened
 * again a week later to see what was kept.
 */
#include "rewards/EventsFixture.h"
#include "rewards/newcomer/LlimitHbManager.h"

namespace simmer {
namespace {

using LlimitPanelTest = EventsFixture;

TEST_F(LlimitPanelTest, CountsForUnlockedDaysOnlyAndKeepsProgressShortOfTheGoal) {
  EnterHall();
  Tap("customerBtn");
  Manager().Log_CompleteLevel(7);
  Tap("limitBtn");
  // Day 2 is still locked, so the tap leaves day 1 showing.
  Tap("Day2/Box");
  EXPECT_EQ(TextOf("dayTitle"), "第1天的任务");
  const Node& levels = Scenes().At("LlimitPanel/content").Child(1);
  // Level 7 against a goal of 1 reads 1/1 in the description but 7/1 on the bar.
  EXPECT_THAT(levels.Get<Text>("describe").GetText(), testing::HasSubstr("(1/1)"));
  EXPECT_EQ(levels.Get<Text>("fillText1").GetText(), "7/1");
  game.Tap(levels.At("canGetBtn"));
  EXPECT_EQ(TextOf("taskFills"), "1/35");
  Run("wait 1.1");
  EXPECT_EQ(TextOf("downTimesText"), "7天11小时11分钟59秒");

  ReturnToHall(7 * kDay);
  Tap("limitBtn");
  EXPECT_EQ(TextOf("LlimitPanel/fillText1"), "0/6");
  Tap("Day1/Box");
  EXPECT_EQ(TextOf("LlimitPanel/fillText1"), "1/3");
  EXPECT_EQ(LlimitHbData::GetInfo(2)->taskState, TaskState::HadGet);
  Tap("LlimitPanel/noGetBtn");
  EXPECT_FALSE(IsShowing("LlimitPanel"));
}

}  // namespace
}  // namespace simmer
