/*
 * Drives the withdrawal screens by taps and scripted answers, then compares what they show with
 * the account's balances and records. The fixture launches the stage for each test, and the
 * balances a test needs are set before the screen opens. Tests that depend on what the host
 * answers quit that game first and launch another with the scripted host on. The test of the rules
 * board runs a separate game for each opener and size of screen.
 */
#include "rewards/AccountFixture.h"
#include "rewards/ScreenTexts.h"
#include "rewards/withdrawal/WithdrawHistory.h"
#include "rewards/withdrawal/WithdrawRecordUI.h"
#include "rewards/withdrawal/WithdrawSucceedUI.h"
#include "rewards/withdrawal/WithdrawUI.h"

namespace simmer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class WithdrawUITest : public AccountFixture {
 protected:
  void SetUp() override { LaunchStage(); }
  void Open() { Run("open WithdrawUI\nwait 0.5"); }
};

// Tier 1 is tapped just once, yet the three passes book 0.3, 0.4 and 0.5, so the screen itself
// must move on to the next tier after each success. The fourth tap books nothing more that day.
// The vouchers go from 9 to 5, so the three tiers cost 4 together.
TEST_F(WithdrawUITest, VoucherTiersGoInOrderAndOnceADay) {
  Account().UpdateVoucher(9);
  Open();
  Tap("WithdrawUI/Voucher3");
  Tap("WithdrawUI/btnWD");
  EXPECT_TRUE(Today().todayWDs.empty());

  Tap("WithdrawUI/Voucher1");
  for (int tier = 0; tier < 3; ++tier) {
    Tap("WithdrawUI/btnWD");
    Tap("WithdrawSucceedUI/btnClose2");
  }
  Tap("WithdrawUI/btnWD");
  EXPECT_THAT(Today().todayWDs, ElementsAre(0.3f, 0.4f, 0.5f));
  EXPECT_EQ(Balances().voucher, 5);
}

TEST_F(WithdrawUITest, TheCapRefusesAndFreesTheButton) {
  Account().UpdateVoucher(1);
  // Set before the screen opens, so the tap meets a day's total that is already at the cap.
  Today().todayWithdrawRmb = 100;
  Open();
  Tap("WithdrawUI/btnWD");
  EXPECT_EQ(Balances().voucher, 1);
  EXPECT_TRUE(UIManager::Instance().GetBase<WithdrawUI>()->btnWD->IsInteractable());
}

TEST_F(WithdrawUITest, TheLastSignInVideoUnlocksTheFirstRedCoinTierOnly) {
  game.Quit();
  game.options.scriptedHost = true;
  LaunchStage();
  Account().UpdateRedIcon(CoinsOf(350));
  // One short of 60 on both counters, so a single video completes them.
  Balances().withdrawSiginTimes = Today().todayWithdrawVideos = 59;
  Open();
  Tap("WithdrawUI/btnWD");
  Tap("WDSiginUI/btnVideo");
  Run("answer AndroidHelper AdCompleteCallback 1\nwait 0.2");
  // With 60 of 60 reached, this tap must not ask for another video: the count of calls stays at 1.
  Tap("WDSiginUI/btnVideo");
  EXPECT_EQ(CallsOf("showRwAd"), 1);
  EXPECT_THAT(Run("text WDSiginUI/txtDayPro"), HasSubstr("60/60"));
  EXPECT_TRUE(Balances().records.empty());

  Tap("WDSiginUI/btnClose");
  Tap("WithdrawUI/btnWD");
  Tap("WDSiginUI/btnClose");
  Tap("WithdrawUI/btnWD");
  // The first tier took 100 of the 350, and the 250 left would cover the 200 now selected. The
  // second tap still books nothing, so it is not the balance that holds this tier back.
  EXPECT_EQ(UIManager::Instance().GetBase<WithdrawUI>()->currGold, 200);
  EXPECT_EQ(Balances().redIcon, CoinsOf(250));
  EXPECT_EQ(Balances().records.size(), 1u);
  // Booked in the account only: the payout service never hears of it.
  EXPECT_EQ(CallsOf("wxLogin") + CallsOf("wxTixian"), 0);
}

TEST_F(WithdrawUITest, ABookedRedCoinTierSelectsTheNextOneEvenWithVouchersInHand) {
  Account().UpdateRedIcon(CoinsOf(350));
  Account().UpdateVoucher(2);
  Balances().withdrawSiginTimes = 60;
  Open();
  Tap("WithdrawUI/RedCoins1");
  Tap("WithdrawUI/btnWD");
  Tap("WDSiginUI/btnClose");
  const auto& screen = *UIManager::Instance().GetBase<WithdrawUI>();
  // The reference is read only after the taps, so these are the values the booking left behind:
  // red coins at 200, with both vouchers unspent.
  EXPECT_EQ(Balances().records.size(), 1u);
  EXPECT_EQ(screen.currType, WithdrawType::RedIcon);
  EXPECT_EQ(screen.currGold, 200);
  EXPECT_EQ(Balances().voucher, 2);
}

TEST_F(WithdrawUITest, ReusedPanelsKeepNothingOfTheLastOpening) {
  auto& ui = UIManager::Instance();
  // Both calls go to the panel without closing it in between, so a text set by the first would
  // still be there if the second did not replace it.
  ui.ShowPopUp<WithdrawSucceedUI>().OnShow2("0.3");
  ui.ShowPopUp<WithdrawSucceedUI>().OnShow("0.4");
  EXPECT_THAT(Run("text WithdrawSucceedUI/txtState"), Not(HasSubstr("审核")));

  auto& list = ui.ShowPopUp<WithdrawRecordUI>();
  list.OnOpen(std::vector<RecordsData>(3));
  list.OnOpen(std::vector<RecordsData>(1));
  // Only active rows count: the two left over from the list of three may stay as children,
  // provided they are switched off.
  EXPECT_EQ(std::ranges::count_if(list.content->Children(), &Node::IsActive), 1);
}

TEST_F(WithdrawUITest, TheHostsTextsShowTheirTagsAsTheyAre) {
  game.Quit();
  game.options.scriptedHost = true;
  LaunchStage();
  Run("open WithdrawRecordUI\nwait 0.3\nanswer AndroidHelper IntAdExtraParamsCallback "
      "<size=90>7</size>\nwait 0.1");
  EXPECT_EQ(TextOf("WithdrawRecordUI/txtID"), "用户ID：<size=90>7</size>");
  EXPECT_TRUE(ShowsItsTags("WithdrawRecordUI/txtID"));
}

// The rules board is as tall as its rules, within the screen. Rules longer than that scroll, and then a bar
// shows it and the line that the lower edge cuts fades out, until the last line comes up clear of the fade.
TEST_F(WithdrawUITest, TheRulesBoardFitsItsRulesAndShowsWhenItScrolls) {
  struct Rules {
    const char* opener;
    std::vector<bool> scrolls;  ///< on each screen
  };
  // The rules of WithdrawUI outgrow the two shorter screens and fit the tallest; those of
  // PiggyBankUI fit all three.
  const Rules kRules[] = {{"WithdrawUI", {true, true, false}}, {"PiggyBankUI", {false, false, false}}};
  const Vec2 kScreens[] = {{750, 1334}, {1080, 2340}, {1080, 2520}};
  constexpr float kScreenMargins = 147 + 127;
  game.Quit();
  for (const auto& [opener, expected] : kRules) {
    std::vector<bool> scrolls;
    for (const Vec2 screen : kScreens) {
      // A game draws at the size of screen that it first had.
      DriverOptions options = game.options;
      options.screen = screen;
      options.firstScene = "Stage";
      Driver driver(options);
      driver.Run(fmt::format("launch\nopen {0}\nwait 0.5\ntap {0}/btnQuestion\nuntil ExplainUI", opener));
      const std::string where = fmt::format("{} at {}x{}", opener, screen.x, screen.y);
      const Node& content = NodeAt("ExplainUI/Content");
      auto& view = content.Parent()->Get<ScrollView>();
      // Brings a node's bounds into the scroll view's own space, where they can be compared with
      // its LocalRect whatever the scale of the canvas.
      const auto inView = [&view](const Node& node) {
        return view.GetNode().ToWorld().Inverse().Bounds(node.WorldRect());
      };
      const Node& fade = NodeAt("ExplainUI/Fade");
      // The fade may be hidden either by switching its node off or by an alpha of 0.
      const auto fadeShows = [&fade] { return fade.IsActive() && fade.Get<Image>().color.a > 0; };
      const bool barShows = NodeAt("ExplainUI/ScrollBar").IsActive();
      // Size() leaves out the node's scale, so the height is multiplied by it before it is
      // compared with the view.
      const float rules = content.Size().y * content.Scale().y;
      const float shown = view.GetNode().Size().y;
      EXPECT_LE(shown, rules + 1) << where << ": the board is taller than its rules";
      scrolls.push_back(view.MaxOffset() > 0);
      EXPECT_EQ(barShows, scrolls.back()) << where << ": the bar does not say whether the rules scroll";
      EXPECT_EQ(fadeShows(), scrolls.back()) << where;
      if (scrolls.back()) {
        // Scrolling is accepted only once the frame has grown to its limit, the panel's height
        // less 274.
        EXPECT_NEAR(NodeAt("ExplainUI/Frame").Size().y, NodeAt("ExplainUI").Size().y - kScreenMargins, 1)
            << where << ": the rules scroll on a board that could be taller";
        EXPECT_LT(NodeAt("ExplainUI/Thumb").Size().y, NodeAt("ExplainUI/ScrollBar").Size().y) << where;
      }

      // Rules that fit have a MaxOffset of 0 and stay where they are, so the checks below hold for
      // both cases.
      view.ScrollTo(view.MaxOffset());
      driver.Wait(0.1);
      const Node* last = nullptr;
      // Keeps the last row that is switched on, as inactive rows may follow it among the children.
      for (const Node* row : content.Children()) last = row->IsActiveSelf() ? row : last;
      // Y grows upwards: the row's lower edge has to be at or above the fade's upper edge, give or
      // take 1. A hidden fade covers nothing, so then this passes.
      EXPECT_TRUE(!fadeShows() || inView(*last).min.y >= inView(fade).max.y - 1)
          << where << ": the last line cannot scroll clear of the fade";
      EXPECT_GE(inView(*last).min.y, view.GetNode().LocalRect().min.y - 1) << where;
    }
    EXPECT_EQ(scrolls, expected) << opener;
  }
}

TEST_F(WithdrawUITest, AHistoryWithoutDataGivesNoList) {
  game.Quit();
  game.options.scriptedHost = true;
  LaunchBare();
  const std::pair<std::string, int> cases[] = {
      {R"({"data":[{"fee":0.3},{}]})", 2}, {"{}", -1}, {"failed", -1}};
  for (const auto& [answer, expected] : cases) {
    // No case expects 0, so a callback that never runs fails the check instead of passing for a
    // missing list, which gives -1. An empty entry still counts, hence 2 in the first case.
    int entries = 0;
    WithdrawHistory::GetHistoryInfo(
        [&](const auto& list) { entries = list ? static_cast<int>(list->size()) : -1; });
    Run("answer WeChat_AndroidHelps OnCompleteCallback " + answer + "\nwait 0.1");
    EXPECT_EQ(entries, expected) << answer;
    Run("wait 1");
  }
}

}  // namespace
}  // namespace simmer
