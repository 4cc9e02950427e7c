/*
 * Turns the `monkey` command loose on variants 1 to 3, once from a new save and once from a rich
 * one, then relaunches the game and looks through its saves.
 */
#include "support/GameTest.h"

namespace simmer {
namespace {

/// A variant, and whether the player is far advanced.
class MonkeyPlay : public GameTest, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(MonkeyPlay, BreaksNothingEvenWithABadHost) {
  const auto [variant, advanced] = GetParam();
  game.options.settings.variant = variant;
  game.options.scriptedHost = true;
  if (advanced) {
    Run(R"(launch
      until_scene MainGame
      quit
      set BaseData_Key {"PlayingLevel": 93, "Coin": 5000000, "popularity": 50000}
      set redDataKey {"voucher": 30, "redIcon": 2000000}
      set piggyBankDataKey {"deposit": 9000})");
  }
  Run("launch\nmonkey 1500");

  // Only a fresh load shows whether the saves can be read back, so the keys are checked after it.
  Relaunch();
  Run("until_scene MainGame");
  for (const auto& [key, text] : game.Saves().ReadAll()) {
    EXPECT_THAT(key, Not(testing::HasSubstr(".unreadable."))) << "play saved what loading refuses: " << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Variants, MonkeyPlay, testing::Combine(testing::Values(1, 2, 3), testing::Bool()));

}  // namespace
}  // namespace simmer
