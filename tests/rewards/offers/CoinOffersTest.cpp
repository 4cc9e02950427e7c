/*
 * Covers three ways to earn coins by video: the shortage offer, the gift panel and the double
 * award button. The tests tap through the panels, move the clock between days and compare the coin
 * balance with what was granted. The shortage offer reports its outcome to a callback, while the
 * gift waits for a scripted ad answer.
 */
#include "rewards/EventsFixture.h"
#include "rewards/double_award/DoubleAwardBtn.h"
#include "rewards/double_award/DoubleAwardDataControl.h"
#include "rewards/offers/MoneyNotEnoughDataManger.h"
#include "ui/tips/ShowPublicTip.h"

namespace simmer {
namespace {

using CoinOffersTest = EventsFixture;

TEST_F(CoinOffersTest, AShortageIsMadeUpTenTimesOnTheFirstDayAndThreeOnLaterOnes) {
  EnterHall();
  std::vector<bool> answers;
  // Raises a shortage, answers it with the given button and requires the panel to be gone. The
  // outcome lands in answers.
  const auto offer = [&](const std::string& button) {
    Manager().VideoGetCoin([&](bool granted) { answers.push_back(granted); });
    Run("until MoneyNoEnoughPanel");
    Tap("MoneyNoEnoughPanel/" + button);
    EXPECT_FALSE(IsShowing("MoneyNoEnoughPanel"));
  };
  // Closing the panel reports false and uses up none of the ten offers.
  offer("CloseBtn_Button");
  EXPECT_EQ(TextOf("MoneyNoEnoughPanel/Remains_Text"), "今日剩余10次");

  ReturnToHall(kDay);
  const double before = Coins();
  for (int time = 0; time < 4; ++time) offer("VideoBtn_Button");
  // The leading false is the first day's closing. The next day grants three offers and refuses the
  // fourth.
  EXPECT_THAT(answers, testing::ElementsAre(false, true, true, true, false));
  EXPECT_EQ(Toasts(), "今日次数已用完");

  // Opened by the shortage toast, the spent offer closes without a word on screen, only in the log.
  Run("wait 1");
  ShowPublicTip::Instance().Show("钞票不足~");
  Run("until MoneyNoEnoughPanel");
  testing::internal::CaptureStderr();
  Tap("MoneyNoEnoughPanel/VideoBtn_Button");
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("今日次数用完\n关闭钱币不足界面\n"));
  EXPECT_EQ(Toasts(), "");
  EXPECT_FALSE(IsShowing("MoneyNoEnoughPanel"));
  // The refused offers added nothing, so the day's gain is three supplements.
  EXPECT_EQ(Coins() - before, 3 * Manager().SupplementCoin());
}

TEST_F(CoinOffersTest, AGiftIsPaidOnlyWhenItsVideoHasBeenWatched) {
  game.options.scriptedHost = true;
  EnterHall();
  const double before = Coins();
  Tap("CoinAddBtn");
  Tap("GetMoneyPanel/VideoBtn_Button");
  // The call log must show the three events in this order: panel shown, button tapped, video asked
  // for.
  EXPECT_THAT(Run("calls"), testing::ContainsRegex("cash_add_show.*cash_add_get.*cash_add_video"));
  EXPECT_EQ(Coins(), before);

  Run("answer AndroidHelper AdCompleteCallback 1\nwait 0.5");
  EXPECT_EQ(Coins() - before, std::stod(TextOf("GetMoneyPanel/coins_Text")));
  EXPECT_FALSE(IsShowing("GetMoneyPanel"));
}

TEST_F(CoinOffersTest, TheDoubleAwardButtonWaitsWhileTheOfferIsOpenOrRunning) {
  EnterHall();
  Node& node = Make(
      R"(<node component="DoubleAwardBtn" showTime="2" septumTime="3"><text name="text"/><text name="clock"/></node>)");
  // The two-second count has run 1.1 seconds when the panel opens. It then stands still behind the
  // panel and during double time, which is why it still reads 00:01 five seconds later.
  node.Get<DoubleAwardBtn>().SetBtnsClose(2);
  Run("wait 1.1\nopen DoubleAwardPanel\nwait 3");
  Tap("DoubleAwardPanel/getBtn");
  EXPECT_EQ(TextOf("DoubleAwardPanel/lastTime"), "今日剩余：4次");

  DoubleAwardDataControl& award = DoubleAwardDataControl::Instance();
  award.SetDoubleTimeState(true);
  award.InitDownTime(3);
  award.StartDownTime(node.Get<Text>("clock"));
  Run("tap DoubleAwardPanel/exitBtn\nwait 2.1");
  EXPECT_EQ(node.Get<Text>("clock").GetText(), "00:01");
  EXPECT_EQ(node.Get<Text>("text").GetText(), "显示:00:01");
  // Double time runs out and the button's own count goes on: it fades out first and is back three
  // seconds later.
  Run("wait 2");
  EXPECT_FALSE(award.isDoubleTime());
  EXPECT_EQ(node.Group().alpha, 0);
  Run("wait 3");
  EXPECT_EQ(node.Group().alpha, 1);
}

}  // namespace
}  // namespace simmer
