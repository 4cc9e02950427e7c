/*
 * Plays shipped levels from launch to reward through script commands, and checks wallet, records
 * and panels along the way. PlayOut lets the bot play and collects envelopes until a different
 * panel stops it; Win wraps that with the check of the level number before and the tap on the win
 * panel after. Waiting for a panel or for ready before each tap matters, because what appears next
 * depends on the board.
 */
#include "level/LevelTest.h"
#include "level/props/GameScenseData.h"
#include "rewards/wallet/Mywall_rewardMgr.h"

namespace simmer {

/// Journeys through the shipped levels by real taps, where what comes next depends on the board.
class LevelJourneyTest : public LevelTest {
 protected:
  /// The bot plays, and opens and collects every envelope on the way, until another panel shows.
  void PlayOut() {
    // Autoplay returns when a panel shows. If it is an envelope, it is collected and play goes on;
    // anything else ends the loop and is left for the caller.
    for (Run("autoplay"); IsPanelReady("HB_OpenPanel"); Run("autoplay")) {
      Run("tap Btn_Open_Button\nuntil HB_Infopanel\ntap Btn_Collect_Button");
      ++envelopes;
    }
  }
  void Win(int level, const std::string& button) {
    Run(fmt::format("ready\nexpect \"level\":{}, in board", level));
    PlayOut();
    Run("tap Gamepanel_win_pb/" + button);
  }
  static float Balance() { return Mywall_rewardMgr::Instance().MywallValue.Get(); }

  // Adds up over all the levels a test plays, not per level.
  int envelopes = 0;
};

TEST_F(LevelJourneyTest, ANewInstallationWinsFourLevelsAndKeepsItsWallet) {
  game.options.scriptedHost = false;
  // Written before launch, as an empty guide record makes the game show its introduction.
  Run(R"(set PBPropGuideData_key {"mdic_guideInfo":{}})");
  Run("launch\nuntil Gamepanel_target\nwait 3.5\nexpect 收集牛奶瓶 in text PlayGuidePanel/Dir1\ntap "
      "ClickArea");
  Win(1, "ContinueBtn");
  Run("ready\nexpect 66.00元 in text Hud/Rmbvalue");
  Win(2, "ContinueBtn");
  Win(3, "GotoLotteryBtn");
  // The wheel's prize depends on chance, so the test only asks that the balance rises.
  const float beforeWheel = Balance();
  Run(R"(until Gamepanel_tabel_pb
         tap Gamepanel_tabel_pb/ClickBtn
         until LotteryRewardPanel
         tap GetBtn
         wait 2.1
         tap Gamepanel_tabel_pb/CloseBtn)");
  EXPECT_GT(Balance(), beforeWheel);
  Win(4, "ContinueBtn");
  Run("ready");
  const float balance = Balance();

  // Starts the game again after ten minutes away; level and balance must come back from the saved
  // records.
  Relaunch(600);
  Run("ready\nexpect \"level\":5, in board");
  EXPECT_EQ(Balance(), balance);
  // Each won level's envelope, and from the third level on the one that a block carried.
  for (int level = 1; level <= 4; ++level) {
    Run(fmt::format(R"(expect "win_hb_get{}":true in record GAME_UMENGDISMGR_KEY)", level));
    if (level >= 3) Run(fmt::format(R"(expect "xc_hb_get{}":true in record GAME_UMENGDISMGR_KEY)", level));
  }
  // Four from winning, and one more in each of levels 3 and 4.
  EXPECT_EQ(envelopes, 6);
  // The index points to the next reward and begins at 1.
  EXPECT_EQ(Mywall_rewardMgr::Instance().GetRewardIndex(), envelopes + 1);
}

TEST_F(LevelJourneyTest, ATimedLevelIsPlayedToItsEnd) {
  game.options.scriptedHost = false;
  LaunchAt(19);
  EXPECT_EQ(Shown("limitTitleText"), "Time");
  Win(19, "ContinueBtn");
  Run("ready\nexpect \"level\":20, in board");
}

TEST_F(LevelJourneyTest, AFailedOrUnfinishedVideoPaysNothingAndLeavesAWayOn) {
  Run(R"(set Mywall_rewardMgr_localkey {"GetIndex":1})");
  LaunchAt();
  // Tries three kinds of unsuccessful answer in a row. The panel has to stay ready after each, or
  // the next tap would find no button.
  const auto watchInVain = [&](const std::string& panel, const std::string& button) {
    Run("until " + panel);
    for (const char* answer : {"0", "Error", "fail"}) {
      Run(fmt::format("tap {}/{}", panel, button));
      AnswerVideo(answer);
      EXPECT_TRUE(IsPanelReady(panel)) << panel << answer;
    }
  };

  Run("tap Resetbtn");
  watchInVain("GetPropPanel", "VideoBtn");
  Run("tap GetPropPanel/CloseBtn\nautoplay");
  watchInVain("HB_OpenPanel", "Btn_Open_Button");
  Run("tap Btn_Close\nuntil Gamepanel_win_pb\ntap Gamepanel_win_pb/ContinueBtn\nready");

  // A single move is allowed, and tapping the pair uses it up with the 3 still on the board.
  Play({"223"}, {.limit = 1});
  Run("cell 0 0");
  watchInVain("Gamepanel_noStep", "okBtn_Button");
  // Still no moves, so none of the failed videos granted extra ones.
  EXPECT_EQ(Limit(), "0");
  Run("tap Gamepanel_noStep/exitBtn_Button\nuntil Gamepanel_faild\ntap ReplayBtn_Button\nready");
  // The envelope that was closed unopened paid nothing either.
  EXPECT_EQ(Balance(), 0);
  EXPECT_EQ(GameScenseData::Instance().Count(PropType::Shaizi), 0);
}

}  // namespace simmer
