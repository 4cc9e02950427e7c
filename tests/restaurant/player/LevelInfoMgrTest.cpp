/*
 * Checks how experience turns into player levels and into the fraction reached of the next one, up
 * to level 50.
 */
#include "restaurant/player/LevelInfoMgr.h"
#include "support/RestaurantTest.h"

namespace simmer {
namespace {

using LevelInfoMgrTest = RestaurantTest;

TEST_F(LevelInfoMgrTest, ExperienceRaisesTheLevelUpToTheLast) {
  LaunchBare();
  LevelInfoMgr& player = LevelInfoMgr::Instance();
  player.Init();
  player.AddEx(15);
  EXPECT_EQ(player.PlayerLv.Get(), 1);
  // Level 2 takes 20 experience: 15 are three quarters, and 5 more reach it.
  EXPECT_EQ(player.GetLvSchdule(15), 0.75f);
  player.AddEx(5);
  EXPECT_EQ(player.PlayerLv.Get(), 2);

  player.AddEx(1'000'000);
  EXPECT_EQ(player.PlayerLv.Get(), 50);
  // Surplus experience at the last level keeps the fraction at 1 rather than passing it.
  EXPECT_EQ(player.GetLvSchdule(player.PlayerEX.Get()), 1);
}

}  // namespace
}  // namespace simmer
