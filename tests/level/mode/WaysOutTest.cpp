#include "engine/ui/Button.h"
#include "level/LevelTest.h"
#include "restaurant/GameControlMgr.h"

namespace simmer {

using enum BlockType;

/// Every way out of a level, alone and together with another in the same frame, the next or a little later,
/// ends in the restaurant or in a level that takes taps.
class WaysOutTest : public LevelTest {
 protected:
  enum class Outcome { Playing, Enveloped, EnvelopeVideo, Won, Lost, OutOfMoves };

  void Reach(Outcome outcome) {
    if (outcome == Outcome::Playing) return;
    if (outcome == Outcome::Enveloped || outcome == Outcome::EnvelopeVideo || outcome == Outcome::Won) {
      Play({"223"}, {.limit = 1, .goal = Collect(Block2, 2)});
      Run("cell 0 0\nuntil HB_OpenPanel");
      if (outcome == Outcome::EnvelopeVideo) Run("tap Btn_Open_Button");
      if (outcome == Outcome::Won) Run("tap Btn_Close\nuntil Gamepanel_win_pb");
      return;
    }
    Play({"223"}, {.limit = 1});
    Run("cell 0 0\nuntil Gamepanel_noStep");
    // The video is asked for, and its answer is one way out.
    if (outcome == Outcome::OutOfMoves) return void(Run("tap okBtn_Button"));
    Run("tap Gamepanel_noStep/exitBtn_Button\nuntil Gamepanel_faild");
  }

  void Take(std::string_view wayOut) {
    const auto press = [](std::string_view path) { NodeAt(path).Get<Button>().Invoke(); };
    // What the exit dialog of the level's menu does; opening it would hide the other panels.
    if (wayOut == "exit dialog") return GameControlMgr::Instance().ExitGame();
    if (wayOut == "envelope") return press("HB_OpenPanel/Btn_Close");
    if (wayOut == "next level") return press("Gamepanel_win_pb/ContinueBtn");
    if (wayOut == "fail exit") return press("Gamepanel_faild/exitBtn_Button");
    if (wayOut == "replay") return press("Gamepanel_faild/ReplayBtn_Button");
    if (wayOut == "video") return AnswerVideo("1");
    FAIL() << wayOut;
  }

  /// The restaurant with its main screen, or a level whose board takes taps. A panel of the outcome that
  /// opened as the curtain closed stays in front of the restaurant, and leads on.
  void ExpectAWayOn(const std::string& what) {
    Run("wait 3");
    if (IsPanelReady("HB_Infopanel")) Run("tap Btn_Collect_Button\nwait 3");
    if (IsPanelReady("Gamepanel_win_pb")) {
      Take("next level");
      Run("wait 3");
    }
    if (Run("scene") == R"("GameScene")") {
      Run("ready");
      EXPECT_TRUE(Scene().taps.IsOpen()) << what;
    } else {
      EXPECT_EQ(Run("panels"), R"(["MainPanel"])") << what << " " << Run("scene");
    }
  }
};

TEST_F(WaysOutTest, EachWayOutAloneAndAnyTwoAtOnceLeadOn) {
  struct Case {
    Outcome outcome;
    std::string_view first, second;
  };
  const Case cases[] = {
      {Outcome::Playing, "exit dialog", ""},
      {Outcome::Won, "next level", ""},
      {Outcome::Lost, "fail exit", ""},
      {Outcome::Lost, "replay", ""},
      {Outcome::OutOfMoves, "video", ""},
      {Outcome::Enveloped, "exit dialog", "envelope"},
      {Outcome::Enveloped, "envelope", "exit dialog"},
      {Outcome::EnvelopeVideo, "exit dialog", "video"},
      {Outcome::EnvelopeVideo, "video", "exit dialog"},
      {Outcome::Won, "exit dialog", "next level"},
      {Outcome::Won, "next level", "exit dialog"},
      {Outcome::Lost, "exit dialog", "fail exit"},
      {Outcome::Lost, "fail exit", "exit dialog"},
      {Outcome::Lost, "exit dialog", "replay"},
      {Outcome::Lost, "replay", "exit dialog"},
      {Outcome::OutOfMoves, "exit dialog", "video"},
      {Outcome::OutOfMoves, "video", "exit dialog"},
  };
  for (const Case& ways : cases) {
    // Also once the first has begun to close the curtain.
    for (const int framesApart : {0, 1, 15}) {
      if (ways.second.empty() && framesApart) continue;
      const std::string what =
          fmt::format("{} then {}, {} frames apart", ways.first, ways.second, framesApart);
      if (game.IsRunning()) game.Quit();
      // A won level's envelope can then be closed.
      Run(R"(set Mywall_rewardMgr_localkey {"GetIndex":1})");
      LaunchAt();
      Reach(ways.outcome);
      Take(ways.first);
      for (int frame = 0; frame < framesApart; ++frame) game.Frame();
      if (!ways.second.empty()) Take(ways.second);
      ExpectAWayOn(what);
    }
  }
}

}  // namespace simmer
