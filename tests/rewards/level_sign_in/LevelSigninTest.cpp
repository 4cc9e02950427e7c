/*
 * Signs in through the dialog and reads the row of days back as a string, one letter a day. The
 * launches between openings move the clock, which shows how the saved day count responds to time
 * away.
 */
#include "engine/Widgets.h"
#include "rewards/level_sign_in/SignInManager.h"
#include "support/GameTest.h"

namespace simmer {

namespace {

class LevelSigninTest : public GameTest {
 protected:
  void Open() { Run("open LevelSigninDialog\nwait 0.5"); }
  /// A letter a day: signed, today's and unsigned, or to come.
  static std::string Card() {
    std::string card;
    for (const Node* cell : Scenes().At("days").Children())
      card += cell->At("Signed").IsActive() ? 's' : cell->At("Today").IsActive() ? 't' : '.';
    return card;
  }
};

TEST_F(LevelSigninTest, TheCountMovesOnOneDayAfterEachSigning) {
  LaunchStage();
  Open();
  EXPECT_EQ(Card(), "t......");
  Run("tap signBtn\ntap LevelSigninDialog/closeBtn");
  EXPECT_EQ(Run("panels"), "[]");
  Open();
  EXPECT_EQ(Card(), "s......");

  // Two days away, then three more without signing, both give "st.....": absence neither skips a
  // day nor resets the row.
  for (const int daysAway : {2, 3}) {
    Relaunch(daysAway * kDay);
    Open();
    EXPECT_EQ(Card(), "st.....");
  }
  EXPECT_FALSE(SignInManager::Instance().SignIsAllComplete());
}

TEST_F(LevelSigninTest, ItEndsAfterTheLastDay) {
  // Seeds the save before launching, as if the seventh day had just been signed.
  Run(R"(set PEBBLOR_SIGNINMGR_LOCALKEY {"SignInDays":7,"TodayIsSignin":true})");
  LaunchStage();
  Open();
  EXPECT_EQ(Card(), "sssssss");
  EXPECT_TRUE(SignInManager::Instance().SignIsAllComplete());
  EXPECT_FALSE(Scenes().At("signBtn").Get<Button>().IsInteractable());
}

}  // namespace

}  // namespace simmer
