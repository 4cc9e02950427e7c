/*
 * Plays the capsule screen by taps and checks that the player gets what the popup shows, within
 * the daily limits and across relaunches. A draw keeps to one order: reach the quest, open the
 * screen, tap the draw button, wait for the prize popup, then collect, which takes a video. With a
 * scripted host the test itself answers the ad and withdrawal callbacks, and so can fail them or
 * leave them pending. Results are read from the machine's data, the account and the calls that
 * reached the host.
 */
#include "rewards/AccountFixture.h"
#include "rewards/ScreenTexts.h"
#include "rewards/capsule/AcquireTwistedUI.h"
#include "rewards/capsule/OrderSystem.h"
#include "rewards/capsule/TwistedData.h"
#include "rewards/capsule/TwistedUI.h"
#include "rewards/withdrawal/HostExchanges.h"
#include "rewards/withdrawal/WithdrawSucceedUI.h"
#include "screens/quests/MainTaskMgr.h"
#include "support/TempFolder.h"

namespace simmer {
namespace {

using testing::HasSubstr;

class TwistedUITest : public AccountFixture {
 protected:
  static TwistePermanentData& Held() { return TwistedData::Instance().data; }
  static TwistedDayData& Counts() { return TwistedData::Instance().dayData; }
  static MainTaskMgr::Data& Quest() { return MainTaskMgr::Instance().GetData; }
  // The result is dereferenced at once, so the panel must have been opened in this launch.
  static TwistedUI& Screen() { return *UIManager::Instance().GetBase<TwistedUI>(); }
  static bool CanTapDraw() { return Screen().btnTweist->IsInteractable(); }

  // Adds the whole target in one go, so the quest is reached whatever progress it had.
  static void ReachQuest() { MainTaskMgr::Instance().AddTaskData(Quest().TaskType, Quest().Targetvalue); }
  void Open() { Run("open TwistedUI\nuntil TwistedUI"); }
  /// Reaches the quest, and draws as far as the prize popup.
  void Draw() {
    ReachQuest();
    Open();
    Run("tap TwistedUI/btnTweist\nuntil AcquireTwistedUI\nwait 0.4");
  }
  void Collect() {
    Run("tap AcquireTwistedUI/btnGet");
    // A scripted host finishes no video by itself. The answer 1 reports it as watched, and 0 as
    // failed.
    if (game.options.scriptedHost) Run("answer AndroidHelper AdCompleteCallback 1");
    Run("wait 0.4");
  }
  /// What the popup would say of the growth since these amounts.
  static std::string GainSince(const TwistePermanentData& before, int redCoins) {
    // Puts the differences into the popup's own wording and order and leaves out what didn't
    // change. A prize that was shown but not booked, or booked twice, therefore yields another
    // text.
    std::string gain;
    if (const int n = Held().debrisIPhone - before.debrisIPhone) gain += fmt::format("IPhone12碎片x{}", n);
    if (const int n = Held().debrisIPad - before.debrisIPad) gain += fmt::format("平板碎片x{}", n);
    if (const int n = Balances().redIcon - redCoins) gain += fmt::format("红包币+{}", n);
    // A cash prize shows as a new record, whose amount is the last one in the list.
    if (Held().records.size() > before.records.size())
      gain += fmt::format("现金{}元", Held().records.back().rmb);
    return gain;
  }
};

TEST_F(TwistedUITest, EightDaysPayWhatIsShownWithinTheDailyLimits) {
  LaunchStage();
  for (int day = 1; day <= 8; ++day) {
    // Even days start each draw at full progress, which pays cash until the day's limit. Odd days
    // start at zero and pay none.
    const bool rich = day % 2 == 0;
    for (int draw = 0; draw < TwistedData::fullLucky; ++draw) {
      // A relaunch in mid-day must not give back the two draws already made.
      if (draw == 2) Relaunch(60);
      Held().redPro = rich ? 100 : 0;
      // This has to be a copy, since Held() returns the live data that the draw is about to
      // change.
      const TwistePermanentData before = Held();
      const int redCoins = Balances().redIcon;
      Draw();
      const std::string shown = Scenes().At("txtInfo").Get<Text>().GetText();
      Collect();
      ASSERT_EQ(GainSince(before, redCoins), shown) << "day " << day << ", draw " << draw;
      if (IsShowing<WithdrawSucceedUI>()) UIManager::Instance().Hide<WithdrawSucceedUI>();
    }
    Relaunch(60);
    EXPECT_EQ(Counts().dayWithdraw, rich ? 3 : 0);
    // The quest is reached, so only the daily limit can refuse the draw, and the refusal must
    // leave the quest unspent.
    ReachQuest();
    Open();
    Tap("TwistedUI/btnTweist");
    EXPECT_THAT(Run("text TipShowPanel"), HasSubstr("今日抽奖次数上限。"));
    EXPECT_THAT(Run("text txtTimes"), HasSubstr("今日剩余次数:0/10"));
    Run("wait 4\nexpect AcquireTwistedUI not in panels");
    EXPECT_TRUE(Quest().IsArrived);
    Relaunch(kDay);
  }
  // Four even days with three cash prizes each.
  EXPECT_EQ(Held().records.size(), 12u);
  EXPECT_LT(std::max(Held().debrisIPhone, Held().debrisIPad), 100);
}

TEST_F(TwistedUITest, ADrawNeedsAReachedQuestAndNoDrawPending) {
  game.options.scriptedHost = true;
  LaunchStage();
  Open();
  Tap("TwistedUI/btnTweistNo");
  EXPECT_THAT(Run("text TipShowPanel"), HasSubstr("完成任务即可抽奖。"));

  ReachQuest();
  Open();
  Tap("TwistedUI/btnTweist");
  // Closing the screen doesn't call off the draw: the button stays locked on return, and the prize
  // popup still comes.
  Tap("TwistedUI/btnClose");
  Open();
  EXPECT_FALSE(CanTapDraw());
  Run("until AcquireTwistedUI\nwait 0.4");
  EXPECT_EQ(Quest().Index, 2);

  // A failed video leaves the popup open and the draw uncounted, so the prize can be collected by
  // another try.
  Run("tap AcquireTwistedUI/btnGet\nanswer AndroidHelper AdCompleteCallback 0\nwait 0.4");
  EXPECT_TRUE(IsShowing<AcquireTwistedUI>());
  EXPECT_EQ(Counts().dayLuckys, 0);
  OrderSystem::Instance().AddCusFill(15);
  Collect();
  EXPECT_EQ(Counts().dayLuckys, 1);
  EXPECT_FALSE(CanTapDraw());
  // Of the two videos only the finished one adds its step of 5.
  EXPECT_THAT(Run("text txtProRed"), HasSubstr("5.0%"));
}

TEST_F(TwistedUITest, ADrawCostsItsQuestAtOnceAndKeepsItsPrizeUntilItIsCollected) {
  LaunchStage();
  const TwistePermanentData before = Held();
  ReachQuest();
  Open();
  Tap("TwistedUI/btnTweist");
  EXPECT_FALSE(Quest().IsArrived);  // Nothing is left to claim for coins.

  Relaunch();
  // Reaches the next quest, so that the uncollected prize is the only thing that can lock the
  // button.
  ReachQuest();
  Run("open TwistedUI\nuntil AcquireTwistedUI");
  const std::string shown = Scenes().At("txtInfo").Get<Text>().GetText();
  EXPECT_FALSE(CanTapDraw());
  Relaunch();
  // No draw is tapped here: the popup returns by itself. It must do so after a relaunch and after
  // being dismissed, each time with the prize first shown.
  Run("open TwistedUI\nuntil AcquireTwistedUI");
  UIManager::Instance().HideAllPopUp();
  Run("open TwistedUI\nuntil AcquireTwistedUI\nwait 0.4");
  Collect();

  Relaunch();
  Run("open TwistedUI\nwait 0.4\nexpect AcquireTwistedUI not in panels");
  // A new account holds no red coins, hence the 0. The index of 2 below shows that only the first
  // quest was spent, which leaves the second free for a draw.
  EXPECT_EQ(GainSince(before, 0), shown);
  EXPECT_EQ(Quest().Index, 2);
  EXPECT_TRUE(CanTapDraw());
}

TEST_F(TwistedUITest, EmptySheetsStillDrawAndSendNoCash) {
  LaunchBare();
  const TempFolder content;
  // Keeps just the first line of each sheet, its header, so that the tables load without rows.
  for (const auto& path : Content().List("tables/TwistedConfig"))
    content.Write(path, Split(Content().Read(path), '\n')[0]);
  game.Quit();
  // The folder goes to the front of the list so that its sheets are found before the shipped ones.
  game.options.content.insert(game.options.content.begin(), content.Path());
  game.options.scriptedHost = true;
  LaunchStage();
  for (int draw = 0; draw < 4; ++draw) {
    Draw();
    Collect();
  }
  EXPECT_THAT(Held().debrisIPhone + Held().debrisIPad, testing::AllOf(testing::Ge(1), testing::Le(4)));
  EXPECT_EQ(Held().redPro, 0);

  // Full progress would call for cash, but without rows there is no key to send. Nothing reaches
  // the host, and the count stays at the four earlier draws.
  Held().redPro = 100;
  Draw();
  Collect();
  EXPECT_EQ(CallsOf("wxLogin") + CallsOf("wxTixian"), 0);
  EXPECT_EQ(Counts().dayLuckys, 4);
}

TEST_F(TwistedUITest, CashWithoutAKeyOrOverTheCapIsNotSent) {
  game.options.scriptedHost = true;
  LaunchStage();
  Held().redPro = 130;
  // The first prize has no key. The second has one, but 100 withdrawn today is already over the
  // cap.
  for (const auto& [prize, withdrawnToday] : {std::pair{0.77f, 0.f}, std::pair{0.3f, 100.f}}) {
    Held().redReward = prize;
    Today().todayWithdrawRmb = withdrawnToday;
    Draw();
    Collect();
    EXPECT_EQ(CallsOf("wxLogin") + CallsOf("wxTixian"), 0);
    EXPECT_EQ(Counts().dayLuckys, 0);
  }
  // Progress of 130 and more is shown as 100.0%, with the fill resting at its top position.
  EXPECT_THAT(Run("text txtProRed"), HasSubstr("100.0%"));
  EXPECT_NEAR(Screen().proRed->GetNode().LocalPosition().y, -2, 0.01);
}

TEST_F(TwistedUITest, CapsulesStayInTheGlassAndReturnToTheirPlaces) {
  LaunchStage();
  ReachQuest();
  Open();
  const Node& capsule = *Screen().balls.at(1)->balls.at(2);
  const Vec2 home = capsule.LocalPosition();
  Run("tap TwistedUI/btnTweist");
  // Looks every 0.2 seconds for 1.6 seconds. The capsule must be off its place at each look and
  // inside the glass, then back home 0.7 seconds later.
  for (int look = 0; look < 8; ++look) {
    game.Wait(0.2);
    EXPECT_NE(capsule.LocalPosition(), home);
    EXPECT_TRUE(
        Rect::Around(Scenes().At("mid").LocalPosition(), {401, 181}).Contains(capsule.LocalPosition()));
  }
  game.Wait(0.7);
  EXPECT_LT(Distance(capsule.LocalPosition(), home), 0.01);
  EXPECT_TRUE(Screen().checkBall->ball->IsLive());
}

TEST_F(TwistedUITest, TheAddressIsKept) {
  LaunchStage();
  Open();
  Tap("TwistedUI/btnAdress");
  Run("tap UserAddressUI/userName\ntype 王掌柜\ntap UserAddressUI/address\ntype 红汤大街8号");
  Tap("UserAddressUI/btnSave");
  Relaunch();
  Run("open UserAddressUI\nwait 0.4\nexpect 红汤大街8号 in text UserAddressUI/address/Text");
  EXPECT_EQ(Held().address->name, "王掌柜");
  // The phone number was never typed, and the form is saved without it.
  EXPECT_EQ(Held().address->phoneNum, "");
}

// The longest address the field takes wraps over lines, at a size that still reads.
TEST_F(TwistedUITest, LongAddressWrapsAtAReadableSize) {
  constexpr float kReadableFont = 22;
  std::string longest;
  for (int i = 0; i < 8; ++i) longest += "红汤大街88号甲";  // 64 characters, the field's limit
  LaunchStage();
  // Sets the address directly, so the form has to lay out text that it loads rather than text
  // typed into it.
  Held().address = {"王掌柜", "12345678900", longest};
  Run("open UserAddressUI\nwait 0.4");
  const Text& text = Scenes().At("UserAddressUI/address").Get<Text>("Text");
  EXPECT_EQ(text.GetText(), longest);
  EXPECT_GE(text.DrawnFontSize(), kReadableFont);
  EXPECT_GT(text.PreferredSize().y, 2 * text.Style().size) << "on one line";
}

TEST_F(TwistedUITest, TickersAndTheTestButtonNeedDevelopmentControls) {
  for (const bool development : {false, true}) {
    // The game is quit before the setting changes, so that the launch below builds the screens
    // with it.
    game.Quit();
    game.options.settings.development = development;
    LaunchStage();
    Run("open WithdrawUI");
    Open();
    const Node& root = Screen().GetNode().Top();
    for (const char* path : {"TwistedUI/testBtn", "TwistedUI/PrizeCarousel", "WithdrawUI/WithdrawalRoll"})
      EXPECT_EQ(root.Find(path) != nullptr, development) << path;
  }
  // The last round left development on, so the button exists here.
  Tap("TwistedUI/testBtn");
  EXPECT_THAT(Held().conditionNums, testing::ElementsAre(0, 0, 0));
}

// Runs the test once for each way in which the host may answer a withdrawal.
class CapsuleCashTest : public TwistedUITest, public testing::WithParamInterface<Exchange> {};

TEST_P(CapsuleCashTest, LeavesProgressAndRecordsRight) {
  const Exchange& exchange = GetParam();
  game.options.scriptedHost = true;
  LaunchStage();
  Held().redPro = 100;
  Draw();
  Collect();
  // With a new quest reached, only the unfinished withdrawal can keep the button locked. Once the
  // exchange has ended, well or badly, the button must be free again.
  ReachQuest();
  Open();
  EXPECT_FALSE(CanTapDraw());

  exchange.PlayOn(game);
  EXPECT_EQ(Toasts(), exchange.toast);
  EXPECT_EQ(IsShowing<WithdrawSucceedUI>(), exchange.IsAccepted());
  EXPECT_TRUE(CanTapDraw());
  // The flag stands for a count: exactly one transfer if the exchange gets that far, otherwise
  // none.
  EXPECT_EQ(CallsOf("wxTixian"), exchange.IsSent());

  Relaunch();
  const int booked = exchange.IsBooked();
  EXPECT_EQ(Held().redPro, booked ? 0 : 105);  // With the video that collected it.
  EXPECT_EQ(Counts().dayLuckys, booked);
  EXPECT_EQ(Counts().dayWithdraw, booked);
  ASSERT_EQ(std::ssize(Held().records), booked);
  if (!booked) return;
  // The time can't be known beforehand, so it is taken from the record itself and only the other
  // fields are compared.
  EXPECT_EQ(Held().records[0],
            (RecordsData{"capsule_03_1", Held().records[0].time, 0.3f, exchange.RecordState()}));
}

INSTANTIATE_TEST_SUITE_P(, CapsuleCashTest, testing::ValuesIn(kExchanges), ExchangeName);

}  // namespace
}  // namespace simmer
