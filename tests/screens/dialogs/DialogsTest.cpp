/*
 * Drives the restaurant's pop-up dialogs through scripted taps and compares the result with the
 * systems behind them: coins, boosts, bookings and takings. SetUp launches a stage and initialises
 * the two boosts, so dialogs can be opened without playing up to them. Video rewards are simulated
 * by answering the host's callback from the script. The command "panels" gives the list of open
 * panels, and "[]" means that the dialog has gone.
 */
#include "engine/gfx/Assets.h"
#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/boosts/ActivitySystem.h"
#include "restaurant/boosts/HotSellControl.h"
#include "restaurant/fixtures/FitmentControl.h"
#include "restaurant/inflow/SpecialEventSystem.h"
#include "screens/dialogs/FoodMaxPanel.h"
#include "screens/dialogs/GetCashierAwardPopPanel.h"
#include "screens/dialogs/GetFoodPanel.h"
#include "screens/dialogs/HotSellAwardPanel.h"
#include "screens/dialogs/HotSellTakings.h"
#include "support/GameTest.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

class Dialogs : public GameTest {
 protected:
  void SetUp() override {
    LaunchStage();
    ActivitySystem::Instance().Init();
    HotSellControl::Instance().Init();
  }
  static double Coins() { return GameDate::Instance().GameCoin.Get(); }
};

TEST_F(Dialogs, HotSaleTakingsArePaidOnceAndTripledThreeTimesADay) {
  // SetUp has already launched the game, so the option needs a relaunch to take effect.
  game.options.scriptedHost = true;
  Relaunch();
  // Takings of 200 pay 600 when tripled. Plain collection in the second round uses up no tripling,
  // so rounds one, three and four spend the three of the day and the fifth tap on the button pays
  // nothing.
  const std::pair<const char*, double> payouts[] = {
      {"doubleBtn_Button", 600}, {"exitBtn_Button", 200}, {"doubleBtn_Button", 600},
      {"doubleBtn_Button", 600}, {"doubleBtn_Button", 0},
  };
  for (const auto& [button, paid] : payouts) {
    const double before = Coins();
    HotSellTakings::Instance().Add(200);
    HotSellAwardPanel::OfferLeftOver();
    // The video's answer is sent after the exit button too, where it must not add to the 200
    // already paid.
    Run(fmt::format("until HotSellAwardPanel\ntap {}\nanswer AndroidHelper AdCompleteCallback 1\nwait 0.5",
                    button));
    EXPECT_EQ(Coins() - before, paid) << button;
  }
  // Reported once for each count of hot sales opened, which stayed at 0 here.
  const std::string calls = Run("calls");
  const std::string tripled = R"(["umengOnEvent","hot_sell_fb","0"])";
  EXPECT_NE(calls.find(tripled), std::string::npos);
  // Equal first and last positions mean exactly one report. The check above is needed because two
  // failed searches would be equal as well.
  EXPECT_EQ(calls.find(tripled), calls.rfind(tripled));
}

TEST_F(Dialogs, TheCashDeskNoticeShowsTheDeskInUse) {
  // The last step goes from 3 back to 2, so a notice that showed the highest desk used so far
  // would fail.
  for (const int level : {1, 3, 2}) {
    FitmentControl::Instance().Using(FitymentType::CashTable, 1, level);
    auto& notice = UIManager::Instance().ShowPopUp<GetCashierAwardPopPanel>();
    EXPECT_EQ(notice.desk->GetSprite(), &Sprites().Get(fmt::format("ManagePanel/Fix/cash_{}", level)))
        << level;
    notice.Hide();
  }
}

TEST_F(Dialogs, UncollectedTakingsSurviveARelaunch) {
  HotSellTakings::Instance().Add(200);
  Relaunch();
  HotSellAwardPanel::OfferLeftOver();
  EXPECT_EQ(Run("text addNum_Text"), R"("+200")");
  // Collecting empties the takings, and the next launch has to remember that: its offer opens
  // nothing.
  Run("until HotSellAwardPanel\ntap exitBtn_Button");
  Relaunch();
  HotSellAwardPanel::OfferLeftOver();
  EXPECT_EQ(Run("panels"), "[]");
}

TEST_F(Dialogs, TheOfferBeforeAHotSaleStartsBothBoostsAndNeedsAUseLeft) {
  Run("open TipsPanel\nuntil TipsPanel\ntap okBtn\nwait 1.1");
  EXPECT_TRUE(HotSellControl::Instance().IsHotTime());
  EXPECT_EQ(ActivitySystem::Instance().IncomeFactor(), 2);
  EXPECT_EQ(Run("panels"), "[]");

  // TipsPanel starts both boosts, so running out of one of them is enough to disable its button.
  ActivitySystem::Instance().mData.Day_Remain_earn = 0;
  Run("open TipsPanel\nopen DoubleEarnPanel");
  EXPECT_FALSE(NodeAt("TipsPanel/okBtn").Get<Button>().IsInteractable());
  EXPECT_FALSE(NodeAt("DoubleEarnPanel/VideoBtn_Button").Get<Button>().IsInteractable());
}

TEST_F(Dialogs, FoodBoxDialogWaitsForTheRestaurantWithoutBlockingTheLevel) {
  MainGameMgr& restaurant = MainGameMgr::Instance();
  restaurant.IsRunningGameScense.Set(true);
  auto& panel = UIManager::Instance().ShowPopUp<GetFoodPanel>();
  panel.AddListenToBtn({}, {}, [] {});
  EXPECT_EQ(Run("wait 1\npanels"), "[]");
  // The dialog exists but is held back during the level; if it blocked raycasts, it would swallow
  // taps while unseen.
  EXPECT_FALSE(panel.GetNode().Group().blocksRaycasts);

  restaurant.IsRunningGameScense.Set(false);
  EXPECT_EQ(Run("until GetFoodPanel 2\nvisible GoGetFoodBtn_Button"), "true");
  // Closing the levels hides the button that leads to one, even with the dialog already open.
  restaurant.LevelIsOpen.Set(false);
  EXPECT_EQ(Run("visible GoGetFoodBtn_Button"), "false");
}

TEST_F(Dialogs, QueueWarningClosesItselfButFoodWarningLeavesThatToItsOpener) {
  int continued = 0;
  UIManager::Instance().ShowPopUp<FoodMaxPanel>().AddListen({}, [&] { ++continued; }, {});
  // GukeMaxPanel opens later and takes the first tap, which closes it. The second tap reaches
  // FoodMaxPanel, which runs its callback once and stays open.
  Run("open GukeMaxPanel\nuntil GukeMaxPanel\ntap ContinueBtn_Button\ntap ContinueBtn_Button");
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(Run("panels"), R"(["FoodMaxPanel"])");
}

TEST_F(Dialogs, OnlyTheVideoAcceptsABooking) {
  // VideoBtn has to come last: once it has made a booking, the other two buttons could no longer
  // be seen to leave the restaurant unbooked.
  for (const std::string button : {"CloseBtn", "CancelBtn", "VideoBtn"}) {
    Run("open SpecialEventPopPanel\nuntil SpecialEventPopPanel\ntap " + button);
    EXPECT_EQ(Run("wait 0.1\npanels"), "[]");
    EXPECT_EQ(SpecialEventSystem::Instance().IsBookedOut(), button == "VideoBtn");
  }
}

}  // namespace
}  // namespace simmer
