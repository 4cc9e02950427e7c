/*
 * Plays reward envelopes, the obstacle hint, the wallet's tier reports and the lottery switch in a
 * launched game, and checks what reaches the panels, the wallet and the host. The envelope tests
 * share one course: an envelope is offered, script lines tap its panels, the test answers the
 * video by hand, and then the balance and the list of ended envelopes are compared. The lottery
 * tests look at the request the manager sends and at the flag its answer leaves behind.
 */
#include "level/LevelTest.h"
#include "level/mode/PBMainGameMgr.h"
#include "platform/CurlHttp.h"
#include "restaurant/GameDate.h"
#include "rewards/wallet/HB_Infopanel.h"
#include "rewards/wallet/HB_OpenPanel.h"
#include "rewards/wallet/Mywall_rewardMgr.h"
#include "rewards/wallet/UI_Schdule.h"
#include "support/LoopbackServer.h"
#include "support/ServicesTest.h"
#include "ui/panels/UIManager.h"

namespace simmer {

class EnvelopeChainTest : public LevelTest {
 protected:
  void SetUp() override { LaunchAt(); }

  // Returns as soon as an HB_OpenPanel is up, which may belong to an earlier envelope while the
  // new one still queues.
  void Offer(const std::string& video) {
    PBMainGameMgr::Instance().ShowHb(video, {}, {}, [this, video] { ended.push_back(video); });
    Run("until HB_OpenPanel");
  }
  // The first envelope opens without a video and is worth 66. This returns right after the
  // collecting tap, with the money still on its way, and empties the list so that tests see later
  // envelopes only.
  void CollectFirst() {
    Offer("win_hb_video");
    Run("tap Btn_Open_Button\nuntil HB_Infopanel\ntap Btn_Collect_Button");
    ended.clear();
  }
  static float Balance() { return Mywall_rewardMgr::Instance().MywallValue.Get(); }

  // Envelopes whose end callback has run, in that order; one that ended twice would be listed
  // twice.
  std::vector<std::string> ended;
};

TEST_F(EnvelopeChainTest, ASecondEnvelopeWaitsItsTurn) {
  CollectFirst();
  Offer("xc_hb_video");
  Offer("win_hb_video");
  Run("tap Btn_Close\nuntil HB_OpenPanel");
  EXPECT_THAT(ended, testing::ElementsAre("xc_hb_video"));

  Run("tap Btn_Open_Button");
  // Only the second envelope asks for its video here: the first was closed unopened and paid
  // nothing.
  EXPECT_EQ(Calls("showRwAd", {"win_hb_video"}), 1);
  AnswerVideo("1");
  Run("until HB_Infopanel\ntap Btn_Close_Button\nwait 1");
  EXPECT_THAT(ended, testing::ElementsAre("xc_hb_video", "win_hb_video"));
  EXPECT_GT(Balance(), 66);
}

TEST_F(EnvelopeChainTest, TheNextEnvelopeCountsTheOneStillFlyingToTheWallet) {
  Offer("xc_hb_video");
  Offer("win_hb_video");
  Run("tap Btn_Open_Button\nuntil HB_Infopanel\ntap Btn_Collect_Button\nuntil HB_OpenPanel");
  EXPECT_EQ(UIManager::Instance().GetBase<HB_OpenPanel>()->MUISchdule->SliderText->GetText(), "100.00%");
}

TEST_F(EnvelopeChainTest, ACollectedEnvelopeIsCreditedOnceHoweverItsFlightEnds) {
  CollectFirst();
  EXPECT_EQ(Balance(), 0);
  Relaunch();
  EXPECT_EQ(Balance(), 66);

  Run("ready");
  // Makes the next envelope count as a first one again, so that CollectFirst gets through without
  // a video and pays another 66.
  Mywall_rewardMgr::Instance().GetData.GetIndex = 0;
  CollectFirst();
  // The scene changes in mid-flight. The credit has to be there one frame later, 66 + 66 = 132,
  // and the two seconds after that show that it does not land a second time.
  Scenes().Load("GameScene");
  game.Frame();
  EXPECT_EQ(Balance(), 132);
  game.Wait(2);
  EXPECT_EQ(Balance(), 132);
}

TEST_F(EnvelopeChainTest, AnEnvelopeThatIsSweptAwayEndsOnceAndItsLateVideoStillPays) {
  CollectFirst();
  Offer("xc_hb_video");
  Run("tap Btn_Open_Button");
  // Takes the panel away while its video is still running. The envelope ends now, so the late
  // answer may open and pay it but must not run the end callback again.
  UIManager::Instance().HideAllPopUp();
  game.Wait(0.5);
  EXPECT_EQ(ended.size(), 1);

  AnswerVideo("1");
  Run("until HB_Infopanel\ntap Btn_Collect_Button\nwait 1");
  EXPECT_EQ(ended.size(), 1);
  EXPECT_GT(Balance(), 66);
}

// Unlike a sweep, the player's own close gives the prize up. The late answer arrives while the
// next envelope is on show, and must neither pay nor open that one in its place.
TEST_F(EnvelopeChainTest, ALateVideoOpensNoEnvelopeThatThePlayerClosed) {
  CollectFirst();
  Offer("xc_hb_video");
  Run("tap Btn_Open_Button\ntap Btn_Close");
  Offer("win_hb_video");
  const float before = Balance();
  AnswerVideo("1");
  game.Wait(0.5);
  EXPECT_EQ(Balance(), before);
  EXPECT_EQ(Run("visible HB_OpenPanel"), "true");
  EXPECT_EQ(Run("visible HB_Infopanel"), "false");

  Run("tap Btn_Open_Button");
  AnswerVideo("1");
  Run("until HB_Infopanel\ntap Btn_Collect_Button\nwait 1");
  EXPECT_GT(Balance(), before);
  EXPECT_EQ(Run("visible HB_Infopanel"), "false") << "the closed envelope came back opened";
  EXPECT_THAT(ended, testing::ElementsAre("xc_hb_video", "win_hb_video"));
}

TEST_F(EnvelopeChainTest, OnlyThePlayersOwnReturnBringsAnInterstitialAndThenAnEnvelope) {
  CollectFirst();
  Offer("bubble_hb_video");
  // An installation's first interstitial is always dropped.
  Run("pause\nresume\ntap Btn_Open_Button\npause\nresume\ntap Btn_Close");
  // The first return is used up by the dropped interstitial, so it is the second, during the
  // envelope's video, that shows a return from a video asking for nothing.
  EXPECT_EQ(Calls("GetExtraParams"), 0);

  Run("pause\nresume\nanswer AndroidHelper IntAdExtraParamsCallback always\nwait 0.5");
  EXPECT_EQ(Calls("showIntAd", {"game_awaken"}), 1);
  // The envelope has to hold back until the interstitial reports its close.
  Run("expect HB_OpenPanel not in panels\nanswer AndroidHelper AdIntCompleteCallback close\nuntil "
      "HB_OpenPanel");
}

class FirstPlayHintTest : public LevelTest {};

TEST_F(FirstPlayHintTest, ALevelsNewObstacleIsExplainedOncePerInstallation) {
  // Writes the level into the saved record before launching, so that the game starts in it.
  const auto enter = [&](int level) {
    Run(fmt::format(R"(set BaseData_Key {{"PlayingLevel":{}}})", level));
    Run("launch\nuntil Gamepanel_target\nwait 3.5");
  };
  enter(63);
  Run("expect true in visible DirArea\nexpect 小锅只能用道具消除！ in text PlayGuidePanel/Dir1\nexpect "
      "点击任意位置开始游戏。 in text PlayGuidePanel/Dir2\ntap ClickArea");
  game.Quit();
  for (const int level : {63, 62}) {
    enter(level);
    Run("expect false in visible DirArea");
    game.Quit();
  }
}

class WalletTierTest : public LevelTest {};

TEST_F(WalletTierTest, ATierIsReportedWhenTheBalanceIsPastItAndASmallOnesLevelsAreWon) {
  const auto reportedAt = [&](float balance) {
    Mywall_rewardMgr::Instance().MywallValue.Set(balance);
    return Run("record GAME_UMENGDISMGR_KEY");
  };
  using testing::HasSubstr, testing::Not;
  LaunchAt(5);
  // 100 equals the large tier without being past it, and the small tiers stay silent at level 5
  // however high the balance.
  EXPECT_THAT(reportedAt(100), AllOf(Not(HasSubstr("_arrive")), Not(HasSubstr("level_cash"))));
  GameDate::Instance().SetPlayingLevel(6);
  EXPECT_THAT(reportedAt(0.3f), Not(HasSubstr("_arrive")));
  // 101 is past 0.5 as well, but at level 6 only the 0.3 tier has its levels won.
  EXPECT_THAT(reportedAt(101), AllOf(HasSubstr("tx0.3_arrive"), Not(HasSubstr("tx0.5_arrive")),
                                     HasSubstr("level_cash100"), Not(HasSubstr("level_cash150"))));
}

class LotterySwitchTest : public ServicesTest {};

TEST_F(LotterySwitchTest, NoHostMeansNoRequestAndABareOneIsAskedOverTls) {
  EXPECT_TRUE(PBMainGameMgr::Instance().isOpenPassLevelLottery.Get());
  EXPECT_THAT(http.requests, testing::IsEmpty());

  settings.parameterHost = "example.test";
  Launch();
  PBMainGameMgr::Instance();
  EXPECT_THAT(http.requests, testing::ElementsAre("https://example.test/param/get?key=mirel2_lottery"));
}

TEST_F(LotterySwitchTest, OnlyAReadableAnswerSwitchesTheWheelOff) {
  LoopbackServer server;
  settings.parameterHost = server.Url("");
  // Real requests to the local server, so answers come in some frames after the launch and have to
  // be polled for.
  CurlHttp curl;
  const std::tuple<int, const char*, bool> cases[] = {{200, R"({"paramValue":"0"})", false},
                                                      {200, R"({"paramValue":"1"})", true},
                                                      {200, "<html>", true},
                                                      {500, R"({"paramValue":"0"})", true}};
  for (const auto& [status, body, isOn] : cases) {
    server.Serve("/param/get", status, body);
    Launch(nullptr, &curl);
    const PBMainGameMgr& mode = PBMainGameMgr::Instance();
    // Two later requests, one after the other, outlast the manager's.
    for (int i = 0; i < 2; ++i) {
      bool isAnswered = false;
      curl.Get(server.Url("/later"), [&](const HttpResponse&) { isAnswered = true; });
      // Each poll runs a frame first, since answers are delivered there. A case that stays on has
      // no change to wait for, so the later answers mark the time by which the flag would have
      // fallen.
      ASSERT_TRUE(PollUntil(
          [&] { return Wait(kFrame), isAnswered && (isOn || !mode.isOpenPassLevelLottery.Get()); }));
    }
    EXPECT_EQ(mode.isOpenPassLevelLottery.Get(), isOn) << body;
  }
  // Replaces the game that still uses the local client before that client is destroyed.
  Launch();
}

}  // namespace simmer
