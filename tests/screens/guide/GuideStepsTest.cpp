/*
 * Plays the tutorial the way a player meets it, waiting for each step's words and then tapping
 * where the step allows. OpenWithGuides chooses which guide ids are still pending, and ids left
 * out of that list count as complete. This lets a test begin in the middle of the tutorial or
 * single out one hint. Later tests cover the mask between steps, steps whose target disappears,
 * hints in the management screen, what is saved, and the typewriter effect of the text.
 */
#include "drive/Screen.h"
#include "engine/data/Database.h"
#include "screens/guide/GuideMgr.h"
#include "screens/guide/GuidePanel.h"
#include "screens/guide/Typewriter.h"
#include "support/RestaurantTest.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

using testing::HasSubstr;

class GuideStepsTest : public RestaurantTest {
 protected:
  // The order matters: the variant is set before the launch, and the GuideMgr is replaced before
  // MainGame loads, so the restaurant starts with the chosen guides already in place.
  void OpenWithGuides(int variant, std::vector<int> needed) {
    game.options.settings.variant = variant;
    LaunchBare();
    GuideMgr::SetInstance(std::make_shared<GuideMgr>(std::move(needed)));
    Scenes().Load("MainGame");
    game.Wait(1);
  }

  /// Waits for the step that says this, and then until its hand is out.
  void Read(const std::string& words) {
    // Polled from before the panel exists, hence the null check. A fragment of the text is enough,
    // and because the text is typed out, it matches only once those words have appeared.
    const auto isSaid = [&] {
      const GuidePanel* panel = UIManager::Instance().GetBase<GuidePanel>();
      return panel && panel->IsShowing() && panel->Dir1->GetText().find(words) != std::string::npos;
    };
    game.WaitUntil(isSaid, words, 60);
    game.Wait(1.5);
  }

  void TapAnywhere() { game.TapScreen({200, 1000}); }
  static bool IsComplete(int id) { return GuideMgr::Instance().GuideIsComplete(id); }
};

TEST_F(GuideStepsTest, Variant1LeadsFromTheWelcomeIntoALevel) {
  game.options.scriptedHost = true;
  OpenWithGuides(1, {1, 7, 103, 104, 108, 109, 110});
  // Even before the first step speaks, other buttons answer with a notice to finish the tutorial.
  Run("tap iconBtn\nwait 0.3");
  EXPECT_THAT(Run("text TipShowPanel"), HasSubstr("请先完成引导"));

  Read("欢迎来到火锅店");
  TapAnywhere();
  Read("招揽几位顾客");
  EXPECT_THROW(Run("tap taskBtn"), EngineError) << "the mask covers every other button";
  // The path picks the button inside GuidePanel, which lies above the mask. Once the step is over,
  // the one in the bottom bar must be visible again.
  Run("tap GuidePanel/customerBtn");
  EXPECT_THAT(Run("record GuideMgr"), HasSubstr(R"("CustomIsCanEnter":true)"));
  EXPECT_EQ(Run("visible MainPanel/BottomBar/customerBtn"), "true");

  Read("消耗食材");
  TapAnywhere();
  // GetText returns the markup along with the words, so the colour tags are part of the search.
  Read("<color=red>大量红包</color>");
  Run("tap GuidePanel/levelBtn\nwait 0.5");
  EXPECT_THAT(Run("record GuideMgr"), HasSubstr(R"("IsEnterGameScense":true)"));
  EXPECT_FALSE(IsShowing("GuidePanel"));
  // One expression over the whole log also fixes the order: v1_1, then v1_2, then GetFood.
  EXPECT_THAT(Run("calls"), testing::ContainsRegex("newer_guide\",\"v1_1.*newer_guide\",\"v1_2.*"
                                                   "newer_guide\",\"GetFood"));
  Run("until_scene GameScene");
}

TEST_F(GuideStepsTest, Variant2LeadsFromAnOrderThroughAnEnvelopeToTheSecondTable) {
  OpenWithGuides(2, {0, 8, 9, 110, 303, 304, 305, 306, 109, 105});
  EXPECT_EQ(Run("visible QuestStrip"), "false");
  Run("tap customerBtn");
  Read("进行接单");
  Run("tap GuidePanel/TempArea/ClickArea");
  Read("消耗食材");
  TapAnywhere();
  Read("引导任务");
  TapAnywhere();

  Run("until OpenRedPopup3\nuntil GuidePanel\nwait 1");
  // The mask is lighter over the envelope, at 0.4, and back to full strength for the step about
  // the new table further down.
  EXPECT_FLOAT_EQ(NodeAt("GuidePanel/Mask").Group().alpha, 0.4f);
  Run("tap GuidePanel/btnOpen\nuntil RedTwoPopup\nuntil GuidePanel\nwait 1");
  Run("tap GuidePanel/btnClose2");
  EXPECT_TRUE(IsComplete(0) && IsComplete(8) && IsComplete(9));

  game.WaitUntil([] { return IsComplete(109); }, "the seven-day plan");
  // The plan's guide is complete while its popup may still be open, so popups are cleared by hand
  // to let the next step appear.
  UIManager::Instance().HideAllPopUp();
  Read("新的餐桌");
  EXPECT_FLOAT_EQ(NodeAt("GuidePanel/Mask").Group().alpha, 1);
  TapAnywhere();
  EXPECT_EQ(Run("visible Desk2/handIcon"), "true");

  Run("wait 1.1");
  // Raises the customer's bubble directly instead of waiting for one to come up in play.
  Manager().CliecnIsShowQiPaotIcon({0, -1.5f});
  Read("给予红包");
  Run("tap GuidePanel/mRes\nuntil OpenRedPopup3\nwait 2.1\ntap OpenRedPopup3/btnClose\nuntil PiggyBankUI");
  UIManager::Instance().Find("PiggyBankUI")->Hide();
  EXPECT_TRUE(IsComplete(110));
}

// One step's mask hands over to the next step's: from the tap that ends the welcome to the step after it,
// no frame shows the restaurant less than half as dark as the mask, at every size.
TEST_F(GuideStepsTest, TheNextStepTakesTheMaskOverFromTheOneBefore) {
  for (const Vec2 screen : {Vec2{750, 1334}, Vec2{1080, 2340}, Vec2{1080, 2520}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    game.options.screen = screen;
    // Each saved key is written back as nullopt, which erases it, so the second and third screen
    // sizes begin with as little saved as the first.
    Database::Changes forgotten;
    for (const auto& entry : game.Saves().ReadAll()) forgotten[entry.first] = std::nullopt;
    game.Saves().Write(forgotten);
    OpenWithGuides(1, {1, 7});
    Read("欢迎来到火锅店");
    const float covered = CoverDarkness();
    // A mask that was barely dark would make the comparison below meaningless, since half of
    // nothing is always reached.
    ASSERT_GT(covered, 0.5f);
    TapAnywhere();
    // Keeps the lightest of 30 single frames, so even a flicker of one frame counts. With a mask
    // of 0.8, any frame below 0.4 fails.
    float least = 1;
    for (int frame = 0; frame < 30; ++frame) {
      game.Frame();
      least = std::min(least, CoverDarkness());
    }
    EXPECT_GE(least, covered / 2);
    EXPECT_TRUE(IsShowing("GuidePanel"));
    game.Quit();
  }
}

TEST_F(GuideStepsTest, AStepEndsWhenWhatItPointsAtIsGone) {
  OpenWithGuides(2, {8, 111});
  Run("wait 1");
  Economy().Data().isFristShowStartIcon = false;
  Manager().CliecnIsShowStartIcon({0, -2.5f});
  Read("给予好评");
  // Nobody taps here: the step has to leave by itself once the icon it points at has gone, and the
  // covered button has to come back.
  Run("wait 120");
  EXPECT_FALSE(IsShowing("GuidePanel"));
  EXPECT_EQ(Run("visible MainPanel/bestSellBtn"), "true");

  Manager().ShowHbOpenPanel();
  Run("wait 2.5\ntap GuidePanel/btnClose\nwait 0.5");
  EXPECT_EQ(Run("panels"), R"(["MainPanel"])");
  // Closing the envelope instead of opening it ends the step on screen but leaves guide 8 pending.
  EXPECT_FALSE(IsComplete(8));
}

TEST_F(GuideStepsTest, AManagementHintShowsOnceAndATapEndsItEarly) {
  OpenWithGuides(1, {114});
  GuideMgr::Instance().TryShowGuide_114();
  // The hint counts as complete from the moment it shows, not when it is dismissed.
  EXPECT_TRUE(IsShowing("GuidePanel") && IsComplete(114));
  TapAnywhere();
  GuideMgr::Instance().TryShowGuide_114();
  // Guide 115 was not in the pending list, so it counts as complete and must stay silent, just
  // like 114 on its second call.
  GuideMgr::Instance().TryShowGuide_115();
  EXPECT_FALSE(IsShowing("GuidePanel"));
}

TEST_F(GuideStepsTest, EachManagementTabExplainsItselfOnItsFirstVisit) {
  game.options.scriptedHost = true;
  OpenWithGuides(1, {114, 115, 116});
  for (const auto& [button, words, label] : {std::tuple{"manageBtn", "各种家具", "manager_furniture"},
                                             {"dishsTog", "全国各地", "manager_huoguo"},
                                             {"staffTog", "升级你的员工", "manager_yuangong"}}) {
    Run(std::string("tap ") + button);
    Read(words);
    // Reads the log and drops it, so that the check after the tap sees only what the tap reported.
    Run("calls");
    TapAnywhere();
    EXPECT_EQ(Run("wait 0.5\npanels"), R"(["MainPanel","ManagePanel"])") << "the tap went through to a row";
    EXPECT_THAT(Run("calls"), HasSubstr(fmt::format(R"(["umengOnEvent","newer_guide","{}"])", label)));
  }
  // On the second visit neither the screen nor the dishes tab may bring up GuidePanel.
  EXPECT_EQ(Run("tap ManagePanel/exitBtn\nwait 0.5\ntap manageBtn\nwait 1\ntap dishsTog\npanels"),
            R"(["MainPanel","ManagePanel"])");
}

TEST_F(GuideStepsTest, TheStepsThatShowNothingLeaveTheManagementScreenUsable) {
  OpenWithGuides(2, {3, 4, 6});
  // Spends the difference, which leaves exactly 120 whatever the start: from 2000 it would spend
  // 1880.
  Economy().UseCoins(Economy().Data().Coin - 120);
  Run("tap manageBtn\nwait 1\ntap fixture_4_2/getBtn\nuntil FixDetailsPanel\nwait 1\ntap "
      "FixDetailsPanel/exitBtn");
  EXPECT_FALSE(IsShowing("GuidePanel") || IsComplete(3) || IsComplete(4));
  EXPECT_EQ(Economy().Data().Coin, 120) << "guide 6 waits for guide 3";

  // With guide 3 out of the way, guide 6 acts the next time the screen opens and the balance goes
  // from 120 to 300.
  GuideMgr::Instance().CompleteGuide(3);
  Run("wait 0.5\ntap ManagePanel/exitBtn\nwait 0.5\ntap manageBtn\nwait 1");
  EXPECT_EQ(Economy().Data().Coin, 300);
}

TEST_F(GuideStepsTest, Variant1EndsWithThePlanAndThenThePiggyBank) {
  OpenWithGuides(1, {108, 109, 110});
  // The order is part of the check: the plan must stand alone over MainPanel, and the piggy bank
  // may follow only after it is hidden.
  for (const std::string panel : {"SevenWithdrawPanel", "PiggyBankUI"}) {
    Run("until " + panel + " 3\nwait 2");
    EXPECT_EQ(Run("panels"), R"(["MainPanel",")" + panel + R"("])");
    UIManager::Instance().Find(panel)->Hide();
  }
  EXPECT_EQ(Run("wait 3\npanels"), R"(["MainPanel"])");
}

TEST_F(GuideStepsTest, OnlyTheLevelHintsArePendingByDefault) {
  // No GuideMgr is put in here, so this sees the default set of pending guides and the real save
  // across the relaunch.
  LaunchBare();
  for (const int id : {1, 12, 110, 306}) EXPECT_TRUE(IsComplete(id)) << id;
  EXPECT_FALSE(IsComplete(21));
  GuideMgr::Instance().CompleteGuide(21);
  Relaunch();
  EXPECT_TRUE(IsComplete(21));
  EXPECT_FALSE(IsComplete(22));
}

TEST_F(GuideStepsTest, TypingKeepsItsPaceAndNeverShowsHalfATag) {
  LaunchStage();
  Text& label = Make(R"(<prefab name="Typed"><text name="Label"/></prefab>)").Get<Text>("Label");
  // With these 26 letters the label has 30 visible characters: a, two Chinese characters, b and
  // the filler.
  const std::string plain(26, 'x');
  const Job typing = label.StartRoutine(TypeOut(label, "a<color=red>好评</color>b" + plain));
  std::set<std::string> seen;
  int frames = 0;
  for (; typing.IsRunning(); ++frames) {
    game.Frame();
    seen.insert(label.GetText());
  }
  // The middle text is the telling one: with only the first coloured character out, the closing
  // tag is already there.
  EXPECT_THAT(seen, testing::IsSupersetOf({"a", "a<color=red>好</color>", "a<color=red>好评</color>b"}));
  // Frames times the driver's frame length give game time, so a slow machine does not affect the
  // result.
  EXPECT_NEAR(frames * Driver::kFrame, 1.12, 0.04);
}

}  // namespace
}  // namespace simmer
