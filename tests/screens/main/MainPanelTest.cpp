/*
 * Exercises the restaurant's main screen: its buttons, the labels that mirror saved data, and the
 * prompts it raises by itself. Tests open the restaurant, put the economy, boost or inflow
 * singletons into the state they need, tap through a script and then read labels, open panels or
 * the host's log. What should hold in every variant runs once for each of the three; the rest runs
 * once. Several tests turn on order, such as which prompt waits for which, or whether a daily use
 * is spent before or after the video.
 */
#include "people/customers/CharacterManager.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/boosts/ActivitySystem.h"
#include "restaurant/boosts/HotSellControl.h"
#include "restaurant/dishes/FoodData.h"
#include "restaurant/inflow/AttractSystem.h"
#include "restaurant/inflow/SpecialEventSystem.h"
#include "rewards/account/RedWithdrawData.h"
#include "screens/dialogs/HotSellAwardPanel.h"
#include "screens/dialogs/HotSellTakings.h"
#include "screens/dialogs/OpenHotpotPanel.h"
#include "screens/guide/GuideMgr.h"
#include "screens/main/MainPanel.h"
#include "screens/main/MainScreenTest.h"
#include "screens/quests/MainTaskMgr.h"
#include "ui/panels/UIManager.h"
#include "ui/tips/ShowFingerManager.h"

namespace simmer {
namespace {

class MainPanelTest : public MainScreenTest {};
class MainPanelVariantTest : public MainScreenTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Variant, MainPanelVariantTest, testing::Values(1, 2, 3));

TEST_P(MainPanelVariantTest, CalledCustomersComeAndFinishTheFirstQuest) {
  OpenRestaurant(GetParam());
  const double coins = Coins();
  Run("tap customerBtn\ntap customerBtn\nwait 1.1");
  // Two taps take two of the ten charges.
  EXPECT_EQ(TextOf("fillText"), "(8/10)");
  EXPECT_GE(GameDate::Instance().Data().EnterClient, 2);

  Run("tap QuestStrip/GetBtn\nuntil MainTaskPanel\ntap V_GetBtn_Button\nwait 0.3");
  // The quest pays 200 on being claimed, and the strip on the main screen moves on to the next
  // quest at once.
  EXPECT_EQ(Coins(), coins + 200);
  EXPECT_EQ(TextOf("totalText"), "2200");
  EXPECT_EQ(TextOf("QuestStrip/Dir"), "闯过1个关卡");
}

TEST_P(MainPanelVariantTest, BothBoostsStartAndCountDown) {
  OpenRestaurant(GetParam());
  Run("tap doubleAwardBtn\nuntil DoubleEarnPanel\ntap DoubleEarnPanel/VideoBtn_Button\nwait 1.5");
  // About 1.5 seconds have passed since the tap, so a reading of 178 means the boost counts down
  // from around 180.
  EXPECT_THAT(TextOf("downTimeText"), testing::StartsWith("178."));
  // While the boost runs, tapping its button again must not bring the offer back.
  Run("expect true in visible downTimeText\ntap doubleAwardBtn\nexpect DoubleEarnPanel not in panels");

  ExpectRefusal("bestSellBtn", "集满好评可以开启热卖");
  // Ten good reviews are enough for the first sale. After it the label ends in "/20", so the next
  // one needs twice as many.
  HotSellControl::Instance().AddHotSellFill(10);
  Run("tap bestSellBtn\nuntil OpenHotpotPanel\nwait 2");
  EXPECT_THAT(game.audio.sounds, testing::Contains("sailing_open_sfx"));
  // The two labels take turns: the countdown is visible during the sale, the review count before
  // and after it.
  Run("expect true in visible hotSellTimeText\nexpect false in visible hotSellText\nwait 30");
  Run("expect false in visible hotSellTimeText\nexpect true in visible hotSellText");
  EXPECT_THAT(TextOf("hotSellText"), testing::EndsWith("/20"));
}

TEST_P(MainPanelVariantTest, EachFeatureButtonOpensItsPanel) {
  const std::pair<std::string, std::string> kFeatures[] = {
      {"cashBtn", "WithdrawUI"},
      {"saveMoneyBtn", "PiggyBankUI"},
      {"manageBtn", "ManagePanel"},
      {"orderSystemBtn", "TwistedUI"},
      {"limitBtn", "LlimitPanel"},
      {"CoinAddBtn", "GetMoneyPanel"},
      {"SeveBtn", "SevenWithdrawPanel"},
      {"GamePopBtn", "RenqihongbaoPanel"},
      {"GameShrebtn", "GameSchdulePanel"},
      {"iconBtn", "SetPanel"},
      {"taskBtn", "TaskPanel"},
      {"RedBtn", "OpenRedPopup3"},
  };
  OpenRestaurant(GetParam());
  for (const auto& [button, panel] : kFeatures) {
    Run("tap MainPanel/" + button + "\nuntil " + panel + " 1");
    // An open popup could cover the next button, so the screen is cleared before the following
    // round.
    UIManager::Instance().HideAllPopUp();
    Run("wait 0.5");
  }
}

TEST_P(MainPanelVariantTest, GivesWayToALevelAndComesBackAfterIt) {
  OpenRestaurant(GetParam());
  GameDate::Instance().AddFood(-10);
  Run("tap levelBtn");
  Run("until_scene GameScene\nwait 6\nexpect MainPanel not in panels");
  GameControlMgr::Instance().ExitGame();
  // The tap is itself a check: a covered button raises an error, so it passes only if the screen
  // is usable again after the level.
  Run("until MainPanel\nwait 2\ntap customerBtn");
}

TEST_P(MainPanelVariantTest, OnlyVariant1AnnouncesADishOrAShortageOnceTheScreenIsFree) {
  OpenRestaurant(GetParam());
  // Builds the expected list for the variant under test: MainPanel with the prompt above it in
  // variant 1, MainPanel alone in the others.
  const auto prompt = [](const std::string& panel) {
    return GetParam() == 1 ? R"(["MainPanel",")" + panel + R"("])" : R"(["MainPanel"])";
  };
  Run("tap activityBtn\nwait 1.1");
  // The news arrives while ActivityPanel is open and has to wait; closing that panel releases it.
  FoodData::SetData(2, 1, true, true);
  EXPECT_EQ(Run("wait 2\npanels"), R"(["MainPanel","ActivityPanel"])");
  EXPECT_EQ(Run("tap ActivityPanel/exitBtn\nwait 1.5\npanels"), prompt("GameSchdulePanel"));
  UIManager::Instance().HideAllPopUp();
  EXPECT_EQ(Run("wait 2\npanels"), R"(["MainPanel"])") << "announced once";

  Run("tap activityBtn\nwait 1.1");
  // Taking away exactly what is there brings the food to 0, whatever the start.
  GameDate::Instance().AddFood(-GameDate::Instance().GetFood());
  MainGameMgr::Instance().GameFoodState.Set(MainGameMgr::FoodState::No);
  EXPECT_EQ(Run("tap ActivityPanel/exitBtn\nwait 1.5\npanels"), prompt("FoodNoEnoughPanel"));
}

TEST_F(MainPanelTest, NothingOfTheRestaurantOpensOverALevel) {
  OpenRestaurant();
  GameDate::Instance().AddFood(-GameDate::Instance().GetFood());
  MainGameMgr::Instance().GameFoodState.Set(MainGameMgr::FoodState::No);
  // The shortage is shown and closed first, so that it is not among the prompts waiting when the
  // level starts.
  Run("until FoodNoEnoughPanel\nwait 0.3\ntap FoodNoEnoughPanel/CloseBtn_Button\nwait 0.3\ntap levelBtn");
  // Three things now compete with the change of scene: news of a dish, unpaid takings and a panel
  // opened outright. None of them may appear during the level.
  FoodData::SetData(2, 1, true, true);
  HotSellTakings::Instance().Add(200);
  Run("open HotSellAwardPanel");
  EXPECT_EQ(Run("until_scene GameScene\nwait 12\npanels"), "[]");

  GameControlMgr::Instance().ExitGame();
  Run("until MainPanel\nwait 3");
  // Back in the restaurant the takings come first, and the dish is announced only after their
  // panel is hidden.
  EXPECT_THAT(Run("panels"), testing::HasSubstr("HotSellAwardPanel"));
  UIManager::Instance().HidePanel<HotSellAwardPanel>();
  Run("until GameSchdulePanel 2");
}

TEST_P(MainPanelVariantTest, TakingsLeftByTheLastRunAreOfferedInTheRestaurant) {
  OpenRestaurant(GetParam());
  HotSellTakings::Instance().Add(200);
  game.Quit();
  OpenRestaurant(GetParam());
  // Read after the second opening, so that the difference is the payout alone and nothing earned
  // in the earlier run.
  const double coins = Coins();
  Run("until HotSellAwardPanel 2\nwait 0.3\ntap HotSellAwardPanel/exitBtn_Button");
  EXPECT_EQ(Coins(), coins + 200);
}

TEST_F(MainPanelTest, AVideoThatEndsAfterItsOfferWasDeclinedStartsAndSpendsNothingMore) {
  game.options.scriptedHost = true;
  OpenRestaurant();
  HotSellControl& hotSale = HotSellControl::Instance();
  // Lets the video finish only after its offer has been closed, which is the late answer both
  // halves of this test are about.
  const std::string videoEnds = "\nwait 1.5\nanswer AndroidHelper AdCompleteCallback 1\nwait 1.5";
  // Accepts and then declines within one script, before the video has been answered.
  Run("open TipsPanel\nwait 0.5\ntap TipsPanel/okBtn\ntap TipsPanel/noBtn" + videoEnds);
  EXPECT_EQ(OpenHotpotPanel::OpenNumber(), 1);
  // The plain sale has started; the offer the video was for closed with it, so its late end doubles nothing.
  EXPECT_EQ(ActivitySystem::Instance().IncomeFactor(), 1);

  Run("until HotSellAwardPanel\nwait 0.5\ntap doubleBtn_Button\ntap HotSellAwardPanel/exitBtn_Button" +
      videoEnds);
  // The full three triplings are still there: a video that ends after the plain payout must not
  // use one up.
  EXPECT_EQ(hotSale.mData.daydoubleNum, 3);
}

TEST_F(MainPanelTest, WhileLevelsAreClosedTheirButtonOffersFood) {
  game.options.scriptedHost = true;
  OpenRestaurant();
  MainGameMgr::Instance().LevelIsOpen.Set(false);
  // Makes room for more food; with full stores the button refuses, as the end of the test shows.
  GameDate::Instance().AddFood(-10);
  // The leading "calls" empties the log, so the expression below matches only this tap, its video
  // and the food that followed, in that order.
  Run("calls\ntap levelBtn\nuntil GetFoodPanel 1\ntap GetFoodPanel/VideoBtn_Button\n"
      "answer AndroidHelper AdCompleteCallback 1\nwait 0.3");
  EXPECT_THAT(Run("calls"), testing::ContainsRegex("food_icon.*food_video.*food_lack_video"));
  GameDate::Instance().AddFood(GameDate::Instance().Data().FoodMax);
  ExpectRefusal("levelBtn", "食材已满");
}

TEST_F(MainPanelTest, AnUnfinishedTutorialShutsTheGatedButtons) {
  OpenRestaurant(2);
  // Replaces the manager after the restaurant has opened, so the guides are pending without their
  // steps having run from the start.
  GuideMgr::SetInstance(
      std::make_shared<GuideMgr>(std::vector{guide::kSevenDayPlan, guide::kFirstEnvelope, guide::kQuestStrip,
                                             guide::kFoodAfterOrder, guide::kTakeOrder}));
  ExpectRefusal("manageBtn", "请先完成引导");
  // The gate is not on every button: tasks stay reachable while management is refused.
  Run("tap taskBtn\nuntil TaskPanel");
}

TEST_F(MainPanelTest, LaterHotSalesAskFirstAndEndWithTheDailyUses) {
  OpenRestaurant();
  HotSellControl& hotSale = HotSellControl::Instance();
  // With one sale already counted, the button opens TipsPanel first; a first sale goes ahead
  // without asking. The count also raises the number of reviews needed, hence 20 in the next line.
  hotSale.AddHotSellNums(1);
  hotSale.AddHotSellFill(20);
  Run("tap bestSellBtn\nuntil TipsPanel\ntap TipsPanel/exitBtn");
  // The sale was declined, so its reviews are still full and only the missing daily use can
  // explain the refusal.
  hotSale.mData.Day_Remain_hot = 0;
  ExpectRefusal("bestSellBtn", "今日免费次数已用完");
}

TEST_F(MainPanelTest, AClosedDoorCostsNoCharge) {
  OpenRestaurant(2);
  AttractSystem& attract = AttractSystem::Instance();
  // Customers are fetched directly, not with the button, so the queue fills without spending a
  // charge. The limit of 30 ends the loop if the queue never fills.
  for (int called = 0; called < 30 && CharacterManager::Instance().IsCanEnterLinUp(); ++called) {
    CharacterManager::Instance().GetCustomer();
    Run("wait 1");
  }
  ExpectRefusal("customerBtn", "当前队伍已满~");
  // The queue is still full here, yet the message changes: attracting takes precedence over a full
  // queue, and the booking below over both.
  attract.AttractState.Set(AttractSystem::AttractInfoState::AttractIng);
  EXPECT_FALSE(GameDate::Instance().Data().ClientIsCanEnter);
  ExpectRefusal("customerBtn", "当前处于揽客状态");
  SpecialEventSystem::Instance().BaochangLogic();
  ExpectRefusal("customerBtn", "当前处于包场状态");

  // Three refused taps leave all ten charges and the quest's progress untouched.
  EXPECT_EQ(attract.Remains.Get(), 10);
  EXPECT_EQ(MainTaskMgr::Instance().GetData.NowValue, 0);
}

TEST_F(MainPanelTest, QuickAttractionSpendsItsUseBeforeTheVideoAndStartsAfterIt) {
  game.options.scriptedHost = true;
  OpenRestaurant();
  AttractSystem& attract = AttractSystem::Instance();
  // With no charges left, the button offers quick attraction instead of calling a customer.
  attract.Expend(10);
  Run("tap customerBtn\nuntil QuickAttractCustomers\ntap VideoBtn_Button\nexpect guest_video in calls");
  // The daily use is gone as soon as the video is asked for, while attraction itself has yet to
  // start.
  EXPECT_EQ(attract.GetAttractInfo.dayRemains, 14);
  EXPECT_FALSE(attract.IsAttracting());

  Run("answer AndroidHelper AdCompleteCallback 1\nwait 0.3\nexpect QuickAttractCustomers not in panels");
  EXPECT_TRUE(attract.IsAttracting());
}

TEST_F(MainPanelTest, ItsOffersReportWhatThePlayerSees) {
  game.options.scriptedHost = true;
  OpenRestaurant();
  Run("calls");
  Run("tap customerBtn\nwait 0.5\ntap manageBtn\nuntil ManagePanel\ntap ManagePanel/exitBtn\nwait 0.5");
  Run("tap doubleAwardBtn\nuntil DoubleEarnPanel\ntap DoubleEarnPanel/CloseBtn_Button\nwait 0.5");
  // Empties whatever remains; the first tap has already taken one charge.
  AttractSystem::Instance().Expend(AttractSystem::Instance().Remains.Get());
  Run("tap customerBtn\nuntil QuickAttractCustomers\ntap QuickAttractCustomers/VideoBtn_Button\n"
      "tap QuickAttractCustomers/CloseBtn_Button\nwait 0.5");
  HotSellControl::Instance().AddHotSellFill(10);
  Run("tap bestSellBtn\nuntil OpenHotpotPanel\nwait 2");
  const std::string calls = Run("calls");
  const auto times = [&calls](std::string_view event) {
    // The closing bracket is part of the search, so an event with a further argument is not
    // mistaken for one without.
    const std::string call = fmt::format(R"(["umengOnEvent",{}])", event);
    int count = 0;
    // Moving on by one character from each match finds the next one, and npos ends the count.
    for (size_t at = calls.find(call); at != std::string::npos; at = calls.find(call, at + 1)) ++count;
    return count;
  };
  // The first tap called a customer and the second opened the offer; both are reported.
  EXPECT_EQ(times(R"("customer_icon")"), 2) << "every tap counts";
  for (const char* event : {R"("store_show")", R"("syfb_show")", R"("customer_show")", R"("customer_get")",
                            R"("hot_sell","1")"}) {
    EXPECT_EQ(times(event), 1) << event;
  }
}

TEST_F(MainPanelTest, ThePlainAttractDialogSpendsADailyUseForEachCustomer) {
  OpenRestaurant();
  GameDate::Instance().SetClientIsCanEnter(false);  // Only the dialog brings anyone in.
  AttractSystem::Instance().GetAttractInfo.dayRemains = 1;
  // A reference to the live list, so the size checked after the tap includes the new customer.
  const auto& customers = CharacterManager::Instance().mAllCharacter;
  const size_t before = customers.size();
  Run("open CustomerPanel\nuntil CustomerPanel");
  EXPECT_EQ(TextOf("CustomerPanel/lastTime"), "今日剩余:1");
  Run("tap CustomerPanel/getBtn\nwait 1");
  EXPECT_EQ(customers.size(), before + 1);
  // The one use left pays for one customer. The dialog stays open and its label changes to say
  // that the limit is reached.
  EXPECT_EQ(AttractSystem::Instance().GetAttractInfo.dayRemains, 0);
  EXPECT_EQ(TextOf("CustomerPanel/lastTime"), "今日次数已达上限");
}

TEST_F(MainPanelTest, ShowsTheSavedBalancesAndCollectsTheCashDesk) {
  game.options.scriptedHost = true;
  OpenRestaurant();
  RedWithdrawData::Instance().UpdateRedIcon(12345);
  GameDate::Instance().CashierDeskAddCoins(10000);
  Relaunch();
  Run("until MainPanel\nwait 1.1");
  // The stored 12345 is shown divided by 10000 and cut to two decimals, so 1.2345 reads as 1.23.
  EXPECT_EQ(TextOf("hbCash"), "1.23元");
  // The 10000 coins fill the cash desk, and the label says so after the relaunch, so both amounts
  // come from the save.
  EXPECT_THAT(TextOf("cashierMoneyNum"), testing::EndsWith("(已满)"));

  Run("calls\ntap cashier\nuntil EarnTableGetPanel\ntap EarnTableGetPanel/GetBtn_Button\nwait 0.5");
  EXPECT_EQ(TextOf("cashierMoneyNum"), "0");
  EXPECT_THAT(Run("calls"), testing::ContainsRegex("syt_show.*syt_free"));
}

TEST_F(MainPanelTest, KnowsWhetherItStandsAloneEvenWhileHidden) {
  OpenRestaurant();
  EXPECT_TRUE(MainGameMgr::Instance().isOnlyShowMainPanel);
  Run("tap activityBtn\nuntil ActivityPanel\nwait 1");
  EXPECT_FALSE(MainGameMgr::Instance().isOnlyShowMainPanel);

  // Showing and then hiding MainPanel takes it off the screen while ActivityPanel is still open.
  UIManager::Instance().Show<MainPanel>();
  UIManager::Instance().Hide<MainPanel>();
  Run("tap ActivityPanel/exitBtn\nwait 1.1");
  EXPECT_EQ(Run("panels"), "[]");
  // The flag tells whether another panel is in the way, not whether MainPanel is visible: with
  // nothing open at all it is true again.
  EXPECT_TRUE(MainGameMgr::Instance().isOnlyShowMainPanel);
}

TEST_F(MainPanelTest, LowFoodDrawsTheHandAndOffersMoreFromTwenty) {
  game.options.scriptedHost = true;
  OpenRestaurant();
  GameDate& economy = GameDate::Instance();
  Node& hand = *ShowFingerManager::Instance().hander;
  // Sets the food to exactly 21 from any start: with 100 in store it adds -79. That is one above
  // the point where the offer begins.
  economy.AddFood(21 - economy.GetFood());
  Run("wait 1\ntap FoodBtn\nexpect FoodNoEnoughPanel not in panels");
  EXPECT_EQ(TextOf("FoodBtn/mText"), "食物:21");
  EXPECT_GT(hand.Group().alpha, 0);
  // The hand first points at the food button and, some seconds later, at the tip.
  EXPECT_NEAR(hand.Position().y, Scenes().At("FoodBtn").Position().y, 0.01);
  Run("wait 9");
  EXPECT_NEAR(hand.Position().y, Scenes().At("FoodGuideTip").Position().y, 0.01);

  // Down to 20, where the same tap now opens the offer.
  economy.AddFood(-1);
  Run("calls\ntap FoodBtn\nuntil FoodNoEnoughPanel\ntap FoodNoEnoughPanel/VideoBtn_Button\n"
      "answer AndroidHelper AdCompleteCallback 1\nwait 0.3");
  // The video brings 500 on top of the 20, but never more than the store can hold.
  EXPECT_EQ(economy.GetFood(), std::min(520, economy.Data().FoodMax));
  EXPECT_THAT(Run("calls"), testing::ContainsRegex("food_lack_show.*food_lack_video.*food_lack_video"))
      << "the panel, the video, and the food it brought";
}

TEST_F(MainPanelTest, FloatingIconsTakeTurnsGoingUp) {
  LaunchStage();
  std::vector<bool> rose;
  for (int i = 0; i < 3; ++i) {
    const Node& icon = Make(R"(<prefab component="IconFloatAni"/>)");
    Run("wait 1");
    // Turns are kept across icons, not within one: each is made anew, and they rise, do not rise,
    // and rise again.
    rose.push_back(icon.LocalPosition().y > 0);
  }
  EXPECT_THAT(rose, testing::ElementsAre(true, false, true));
}

}  // namespace

}  // namespace simmer
