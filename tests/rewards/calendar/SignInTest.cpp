/*
 * Checks that one set of stored sign-ins reads by date in skip mode and by number in order mode,
 * over a relaunch and a day made up later.
 */
#include "bridge/clock/GameClock.h"
#include "rewards/calendar/SignIn.h"
#include "support/GameTest.h"

namespace simmer {
namespace {

using namespace Tool::Utils::Sign;
using SignInTest = GameTest;

TEST_F(SignInTest, SkipModeFollowsTheDatesWhileOrderModeCountsSignIns) {
  LaunchBare();
  const DateTime first = GameClock::NowTime();
  SignIn(true, 7).StartSignIn();
  SignIn(true, 7).AddSignIn(first);

  Relaunch(3 * kDay);
  SignIn calendar(true, 7);
  calendar.StartSignIn();
  calendar.Retroactive(first.AddDays(1));
  calendar.Retroactive(GameClock::NowTime());
  std::vector<int> unsignedDays;
  // Three days after the first, the date alone puts skip mode at day 4, and the made-up day 2 is
  // no longer listed as unsigned.
  EXPECT_EQ(calendar.GetSignInfo_Skip(unsignedDays).SigninIndex, 4);
  EXPECT_THAT(unsignedDays, testing::ElementsAre(3, 5, 6, 7));
  EXPECT_EQ(calendar.GetSignInfo_order().SigninIndex, 3);
  EXPECT_FALSE(calendar.GetSignInfo_order().IsHadSingin);

  EXPECT_TRUE(SignIn(true, 2).IsEndSignIn(SignInType::Order));
  EXPECT_EQ(SignIn(false, 2).GetSignInfo_order().SigninIndex, 1);
}

}  // namespace
}  // namespace simmer
