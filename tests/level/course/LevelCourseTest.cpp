/*
 * Plays levels on tiny sketched boards and checks how moves, time, penalties, wins and failures
 * are counted, shown and reported. `Play` lays the board, empties the recorded host calls and
 * restarts the level; `cell x y` then taps a block, and the result is read from the HUD, the
 * panels, the host calls or the saved records. Many waits are part of the check, because counting,
 * falling blocks and the award take time and a tap during them has its own meaning.
 */
#include "board/kit/KorvaneManager.h"
#include "bridge/ads/ModelAdControl.h"
#include "engine/AppServices.h"
#include "engine/data/Preferences.h"
#include "level/LevelTest.h"
#include "level/panels/Gamepanel_faild.h"
#include "ui/panels/UIManager.h"

namespace simmer {

using enum BlockType;
using testing::ElementsAre;

class LevelCourseTest : public LevelTest {};

// The first tap clears a pair and takes 11 to 10. The lone block at 2 0 then costs 3, counted off
// one at a time, so 9 shows first. The second tap lands during that count and must add nothing: 10
// - 3 = 7, not 4.
TEST_F(LevelCourseTest, AMoveCostsOneAndAPenaltyIsCountedOffOnce) {
  Play({"223"}, {.limit = 11, .penalty = 3});
  EXPECT_EQ(Shown("limitTitleText"), "Moves");
  Run("cell 0 0\nready");
  EXPECT_EQ(Limit(), "10");

  Run("cell 2 0");
  EXPECT_EQ(Limit(), "9");
  Run("cell 2 0\nwait 1");
  EXPECT_EQ(Limit(), "7");
}

TEST_F(LevelCourseTest, TheClockRunsOutAndAVideoBuysMoreTime) {
  Play({"223"}, {.limit = 66, .limitType = LimitType::Time, .penalty = 5});
  EXPECT_EQ(Limit(), "01:05");
  // In a timed level the penalty is taken in seconds: 01:05 less 5 is 01:00.
  Run("cell 2 0\nwait 0.5");
  EXPECT_EQ(Limit(), "01:00");
  Run("cell 0 0\nwait 60");
  EXPECT_EQ(Limit(), "00:00");
  // Reading 00:00 is not yet the end: the level is still unfinished here, and the offer gets up to
  // 2.5 seconds more to appear.
  EXPECT_FALSE(Scene().gameFinished);

  Run("until Gamepanel_noStep 2.5\ntap okBtn_Button");
  AnswerVideo("1");
  EXPECT_EQ(Limit(), "00:19");
  Run("ready\nwait 2");
  EXPECT_EQ(Limit(), "00:17");
}

TEST_F(LevelCourseTest, AReplayReportsTheFailureAndStartsAfresh) {
  Play({"223"}, {.limit = 1});
  Run("cell 0 0\nuntil Gamepanel_noStep\ntap Gamepanel_noStep/exitBtn_Button\nuntil Gamepanel_faild");
  EXPECT_EQ(Calls("CountLevel", {"2", 3}), 1);

  Run("tap ReplayBtn_Button\nready");
  // `Play` itself ends in `RestartGame`, so the start is reported once there and once more by the
  // replay.
  EXPECT_EQ(Calls("CountLevel", {"2", 1}), 2);
  EXPECT_EQ(Limit(), "1");
  EXPECT_EQ(Shown("scoreText"), "0");

  Run("cell 0 0\nuntil Gamepanel_noStep\ntap Gamepanel_noStep/exitBtn_Button");
  // Calls the handler behind the video button directly, so no video answer is involved.
  UIManager::Instance().GetBase<Gamepanel_faild>()->VidebBtn_Button_Logic();
  EXPECT_EQ(Limit(), "6");
}

TEST_F(LevelCourseTest, AVideoThatEndsAfterGivingUpDoesNotRestartPlay) {
  Play({"223"}, {.limit = 1});
  // Order matters: the video is asked for, the player gives up, and only then does the answer
  // arrive. It must find the level finished and leave it so.
  Run("cell 0 0\nuntil Gamepanel_noStep\ntap okBtn_Button\ntap Gamepanel_noStep/exitBtn_Button");
  AnswerVideo("1");
  EXPECT_TRUE(Scene().gameFinished);
}

TEST_F(LevelCourseTest, ACollectableThatLandsAfterTheLastMoveStillWins) {
  // The only move clears the bottom row. Both collectables stand in the left column, so the lower
  // one lands first and the upper one after it, and the goal of 2 is met only when no moves
  // remain.
  Play({"f3", "f4", "22"}, {.limit = 1, .goal = Collect(Collectable, 2)});
  Run("cell 0 2\nuntil HB_OpenPanel");
  EXPECT_EQ(UIManager::Instance().Find("Gamepanel_noStep"), nullptr);
}

TEST_F(LevelCourseTest, EachWayOnFromAnOutcomeAsksForItsOwnInterstitial) {
  Run(R"(set Mywall_rewardMgr_localkey {"GetIndex":1})");
  LaunchAt();
  // An installation's first interstitial is always dropped.
  ModelAdControl::Instance().ShowInitAd("first");
  // Wins in a single move, leaves the envelope panel in the given way and stops at the win panel.
  // The win panel of the round before is still up, hence the hiding first.
  const auto win = [&](const char* choice) {
    UIManager::Instance().HideAllPopUp();
    Play({"223"}, {.limit = 1, .goal = Collect(Block2, 2)});
    Run(fmt::format("cell 0 0\nuntil HB_OpenPanel\n{}\nuntil Gamepanel_win_pb", choice));
  };
  win("tap Btn_Close");
  EXPECT_EQ(Calls("GetExtraParams", {"win_hb_close_int"}), 1);
  // The last move both ran out and won, and each ends the level.
  Run(R"(expect "level_end":2 in record GAME_UMENGDISMGR_KEY2)");
  win("tap Btn_Open_Button\nanswer AndroidHelper AdCompleteCallback 1\nuntil HB_Infopanel\ntap "
      "Btn_Collect_Button");
  EXPECT_EQ(Calls("GetExtraParams", {"win_hb_half"}), 1);

  UIManager::Instance().HideAllPopUp();
  Play({"223"}, {.limit = 1});
  Run("cell 0 0\nuntil Gamepanel_noStep\ntap Gamepanel_noStep/exitBtn_Button\nuntil Gamepanel_faild");
  // Failing alone asks for no such interstitial; the tap on replay does.
  EXPECT_EQ(Calls("GetExtraParams", {"restart_half"}), 0);
  Run("tap ReplayBtn_Button\nready");
  EXPECT_EQ(Calls("GetExtraParams", {"restart_half"}), 1);
}

TEST_F(LevelCourseTest, OnlyTheNewestLevelUnlocksTheNext) {
  LaunchAt();
  // Level 2 is the one being won. A stored 2 means it is the newest, so it moves on to 3; a stored
  // 9 means it is an old level replayed, so 9 stays.
  for (const auto& [stored, expected] : {std::pair{2, 3}, {9, 9}}) {
    Prefs().SetInt("next_level", stored);
    Play({"223"}, {.goal = Collect(Block2, 2)});
    // Clears the pair through the rules and asks for the end check directly, so the result doesn't
    // depend on taps or timing.
    Scene().Rules().ClearGroup(Scene().Rules().Cells().GetMatches(0));
    LevelCourse::Instance().CheckEndGame();
    EXPECT_EQ(Prefs().GetInt("next_level"), expected);
    EXPECT_EQ(KorvaneManager::Instance().unlockedNextLevel, stored == 2);
  }
  Run(R"(expect "xc_win2":true in record GAME_UMENGDISMGR_KEY)");
}

TEST_F(LevelCourseTest, TheAwardConvertsAsManyPiecesAsQualify) {
  Play({"223"}, {.limit = 11, .goal = Collect(Block2, 2)});
  Run("cell 0 0\nwait 1");
  const int score = Scene().State().score;
  Run("cell 0 0\nuntil HB_OpenPanel");
  // The winning move leaves 10, and a board of three cells has only three pieces to convert, one
  // move apiece: 10 - 3 = 7. The other moves stay unspent, and the boosters made are gone from the
  // board by the time the panel shows.
  EXPECT_EQ(Limit(), "7");
  EXPECT_GT(Scene().State().score, score + 3 * 600);
  EXPECT_THAT(Scene().Rules().Cells().Boosters(), testing::IsEmpty());
}

TEST_F(LevelCourseTest, ATapSkipsTheAwardWhileRaysInFlightStillLand) {
  Play({"22345", "34534", "45345"}, {.limit = 15, .goal = Collect(Block2, 2)});
  Run("cell 0 0");
  // The winning move leaves 14, so 12 means that two moves have become rays. The tap that follows
  // must stop new ones.
  game.WaitUntil([] { return Scene().currentLimit == 12; }, "two rays");
  Run("cell 0 0\nuntil HB_OpenPanel 0.5\nwait 3");
  EXPECT_GE(Scene().currentLimit, 11);
  // Every move spent must have left its booster on the board, even if its ray was still flying at
  // the tap: 12 left means 2 boosters, 11 means 3.
  EXPECT_EQ(Scene().Rules().Cells().Boosters().size(), 14 - Scene().currentLimit);
}

TEST_F(LevelCourseTest, TheFirstLevelWonWithFewerThanTwentyMovesLeftIsReported) {
  LaunchAt(1);
  // The winning move counts: a limit of 20 leaves 19, which is reported, while 21 leaves 20, which
  // isn't. The expected 0 relies on `Play` emptying the calls recorded in the first round.
  for (const auto& [limit, reports] : {std::pair{20, 1}, {21, 0}}) {
    Play({"223"}, {.limit = limit, .goal = Collect(Block2, 2)});
    Run("ready\ncell 0 0");
    game.WaitUntil([] { return Scene().gameFinished; }, "the win");
    EXPECT_EQ(Calls("EventTo5", {4}), reports) << limit;
  }
}

TEST_F(LevelCourseTest, TheAwardWaitsForTheBoardToRest) {
  Play({"223"}, {.goal = Collect(Block2, 2)});
  Run("cell 0 0\nwait 3");
  // Sets the board moving again before the award has begun. The limit must hold at 19 meanwhile,
  // then drop by one for each of the three pieces, to 16.
  Scene().ApplyGravityAsync();
  Run("wait 0.5");
  EXPECT_EQ(Limit(), "19");
  Run("wait 0.5");
  EXPECT_EQ(Limit(), "16");
}

TEST_F(LevelCourseTest, TheHudFollowsGoalsAndScore) {
  LaunchAt();
  // `Play` leaves the star scores of the level alone, so they are set after the launch and before
  // it.
  Scene().level.score1 = 1000;
  Scene().level.score2 = 2000;
  Scene().level.score3 = 3000;
  Play({"2232", "4452"}, {.goal = Collect(Block2, 3)});
  Run("cell 0 0\nready");
  EXPECT_EQ(Shown("group/amountText"), "1");
  // One block is still wanted, but this pair brings two: going past the goal must show the tick as
  // well.
  Run("cell 3 0\nwait 0.1\nexpect true in visible group/tickImage");

  ProgressBar& bar = *LevelCourse::Instance().gameUi->progressBar;
  // A star counts as lit when its first child node is active.
  const auto lit = [&](int score) {
    bar.UpdateProgressBar(score);
    return std::ranges::count_if(bar.stars,
                                 [](ProgressStar* star) { return star->GetNode().Child(0).IsActive(); });
  };
  // A star lights at exactly its score: 999 is short of the first, 1000 reaches it.
  EXPECT_THAT((std::array{lit(999), lit(1000), lit(2999), lit(9000)}), ElementsAre(0, 1, 2, 3));
  // The bar fills from 0 to the third star's score, so 1500 of 3000 is half.
  bar.UpdateProgressBar(1500);
  EXPECT_EQ(bar.progressBarImage->fillAmount, 0.5f);

  constexpr int kMost = std::numeric_limits<int>::max();
  // Extreme and negative star scores must neither overflow nor push the fill outside 0 to 1.
  bar.Fill(-100'000'000, 0, kMost);
  EXPECT_THAT((std::array{lit(-1), lit(kMost)}), ElementsAre(1, 3));
  EXPECT_EQ(bar.progressBarImage->fillAmount, 1);
  bar.UpdateProgressBar(-100);
  EXPECT_EQ(bar.progressBarImage->fillAmount, 0);
}

TEST_F(LevelCourseTest, TheOutcomeWaitsForTheEnvelopeOfABlock) {
  const std::pair<Rules, const char*> cases[] = {
      {{.limit = 3, .goal = Collect(Block1, 6)}, "Gamepanel_win_pb"},
      {{.limit = 3}, "Gamepanel_noStep"},
      {{.limit = 5, .limitType = LimitType::Time}, "Gamepanel_noStep"}};
  for (const auto& [rules, outcome] : cases) {
    SCOPED_TRACE(rules.limit);
    game.Quit();
    Run(R"(set Mywall_rewardMgr_localkey {"GetIndex":1})");
    LaunchAt(3);
    Play({"11"}, rules);
    // New blocks are all "1", so the pair grows back after every tap, and three taps collect 2 + 2
    // + 2 = 6 on the last move. The wait of 6 seconds also outlasts the timed case's limit of 5.
    Run("cell 0 0\nready\ncell 0 0\nready\ncell 0 0\nuntil HB_OpenPanel\nwait 6");
    EXPECT_FALSE(Scene().gameFinished);
    Run("tap Btn_Close\nwait 0.1");
    EXPECT_TRUE(Scene().gameFinished);
    // A win brings an envelope of its own, which has to be closed before the win panel comes.
    if (Scene().Rules().AreGoalsComplete()) Run("until HB_OpenPanel\ntap Btn_Close");
    Run(fmt::format("until {} 1.5", outcome));
  }
}

TEST_F(LevelCourseTest, TimeRunningOutPutsAwayTheDialogThatWasUp) {
  for (const char* opening : {"tap Resetbtn", "tap Menu/SettingBtn\nwait 0.5\ntap Menu/ExitBtn"}) {
    Play({"223"}, {.limit = 3, .limitType = LimitType::Time});
    Run(fmt::format("{}\nuntil Gamepanel_noStep\nwait 0.5", opening));
    // The clock runs on under an open dialog, and the offer must replace that dialog, not join it.
    EXPECT_EQ(Run("panels"), R"(["Gamepanel_noStep"])");
    Run("tap okBtn_Button");
    AnswerVideo("1");
    game.Wait(0.5);
    EXPECT_TRUE(Scene().taps.IsOpen());
  }
}

TEST_F(LevelCourseTest, ALevelThatIsBeingLeftOffersNoMoreTime) {
  Play({"223"}, {.limit = 2, .limitType = LimitType::Time});
  Run("tap Menu/SettingBtn\nwait 0.5\ntap Menu/ExitBtn");
  game.WaitUntil([] { return Scene().gameFinished; }, "the time to run out");
  // The exit is confirmed after the time has run out but while the exit dialog is still up. The
  // offer that was due must not follow the player into the restaurant.
  Run("wait 0.55\ntap Gamepanel_exit/ExitBtn\nuntil MainPanel\nexpect Gamepanel_noStep not in panels");
}

TEST_F(LevelCourseTest, AFailureIsCountedEveryTimeAndItsPlayerOnce) {
  Play({"223"}, {.limit = 1});
  for (int i = 0; i < 2; ++i) {
    Run("cell 0 0\nuntil Gamepanel_noStep\ntap Gamepanel_noStep/exitBtn_Button\nuntil Gamepanel_faild");
    Run("tap ReplayBtn_Button\nready");
  }
  for (const char* event : {"level_end", "step_lack_show", "xc_failu", "level_failu"})
    Run(fmt::format(R"(expect "{}":2 in record GAME_UMENGDISMGR_KEY2)", event));
  // Here the 2 is part of the key, not a count: these events are kept as flags, which a second
  // failure leaves as they are.
  for (const char* event : {"xc_start", "level_startp", "bs_lack_show", "xc_failp", "level_failp"})
    Run(fmt::format(R"(expect "{}2":true in record GAME_UMENGDISMGR_KEY)", event));
}

}  // namespace simmer
