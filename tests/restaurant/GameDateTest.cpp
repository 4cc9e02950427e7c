/*
 * Checks the restaurant's account: coins, red coins, food, the cash desk and the size of gifts.
 * Tests that need a certain starting balance write the saved record before launching, because it
 * is loaded at launch, and Relaunch shows what was really stored.
 */
#include "restaurant/dishes/FoodData.h"
#include "restaurant/dishes/FoodInfoMgr.h"
#include "support/RestaurantTest.h"

namespace simmer {
namespace {

using GameDateTest = RestaurantTest;

TEST_F(GameDateTest, TheRecordOutlastsARelaunchButTheDoorDoesNot) {
  LaunchBare();
  EXPECT_EQ(Economy().GameCoin.Get(), 2000);
  Economy().SetEnterClient(true, 3);
  Economy().SetClientIsCanEnter(false);
  Economy().UseCoins(300);
  Economy().AddHb(0.5f);
  Economy().SetPlayingLevel(7);

  Relaunch();
  // 2000 - 300 = 1700. The balance and level return from the record, while the guest count and the
  // closed door go back to their defaults.
  EXPECT_EQ(Economy().GameCoin.Get(), 1700);
  EXPECT_EQ(Economy().HbCoin.Get(), 0.5f);
  EXPECT_EQ(Economy().PlayingLevel.Get(), 7);
  EXPECT_EQ(Economy().Data().EnterClient, 0);
  EXPECT_TRUE(Economy().Data().ClientIsCanEnter);
}

TEST_F(GameDateTest, TheCashDeskTakesATenthUntilItIsFull) {
  Run(R"(set BaseData_Key {"Coin":0,"Earn_Max":1000,"CashierDeskCoins":989})");
  LaunchBare();
  const struct {
    // A tenth is rounded down: 9 gives 0 and 15 gives 1. The first 200 gives 20, of which only 10
    // fit under 1000, yet the total counts all 20 and reaches 21. Once the desk is full, neither
    // changes.
    double payment, desk, total;
  } steps[] = {{9, 989, 0}, {15, 990, 1}, {200, 1000, 21}, {200, 1000, 21}};
  for (const auto& step : steps) {
    Economy().CashierDeskAddCoins(step.payment);
    EXPECT_EQ(Economy().GetCashierDeskCoins(), step.desk);
    EXPECT_EQ(Economy().Data().CashierDeskAllCoins, step.total);
  }

  Economy().CashierDeskCoinToCoins();
  Relaunch();
  // The record began with no coins. The payments themselves, 9 + 15 + 200 + 200 = 424, reached the
  // purse in full, and the desk's 1000 comes on top.
  EXPECT_EQ(Economy().GameCoin.Get(), 424 + 1000);
  EXPECT_EQ(Economy().GetCashierDeskCoins(), 0);
}

TEST_F(GameDateTest, TheCashDesksRedCoinsAreCappedAndGoToTheAccount) {
  Run(R"(set redDataKey {"redIcon":199999})");
  LaunchBare();
  EXPECT_EQ(Economy().RandomCashierHB(), 200);
  for (const float coins : {4980, -5, 200}) Economy().CashierAddHb(coins);
  EXPECT_TRUE(Economy().CashierHbIsFull());
  // The last 200 overshoots the cap, and the total too records 5000 and not the 5175 offered.
  EXPECT_EQ(Economy().Data().CashierAllHb, 5000);

  Economy().CashierHbToHb();
  EXPECT_EQ(Economy().HbCoin.Get(), 204'999);
  EXPECT_EQ(Economy().GetCashierHb(), 0);
  // The collected 5000 lifted the balance from 199,999 to 204,999, and at the higher balance the
  // desk hands out less: 120 where it was 200.
  EXPECT_EQ(Economy().RandomCashierHB(), 120);
}

TEST_F(GameDateTest, EveryTenthCustomerBringsAnEnvelopeUnlessALevelIsRunning) {
  OpenRestaurant();
  Manager().IsRunningGameScense.Set(true);
  // These ten must leave nothing pending: the nine after the level bring no envelope, and only the
  // tenth does.
  for (int paid = 0; paid < 10; ++paid) Economy().TotleReciveCustomer();
  Manager().IsRunningGameScense.Set(false);
  for (int paid = 0; paid < 9; ++paid) Economy().TotleReciveCustomer();
  game.Wait(2);
  EXPECT_FALSE(IsShowing("OpenRedPopup3"));

  Economy().TotleReciveCustomer();
  Run("until OpenRedPopup3\ntap OpenRedPopup3/btnOpen\nuntil RedTwoPopup");
  EXPECT_GT(Economy().HbCoin.Get(), 0);
  EXPECT_THAT(Run("record GAME_UMENGDISMGR_KEY2"), testing::HasSubstr("zd_hb_get"));
}

TEST_F(GameDateTest, FoodStaysBetweenNothingAndTheCapacity) {
  LaunchBare();
  Economy().AddFoodMax(300);
  // Adding this to any food in stock would overflow a plain int sum, so the limit has to hold
  // without computing one.
  Economy().AddFood(std::numeric_limits<int>::max());
  EXPECT_EQ(Economy().RemainFood.Get(), 300);
  EXPECT_TRUE(Economy().FoodIsMax());
  Economy().AddFood(-301);
  EXPECT_EQ(Economy().RemainFood.Get(), 0);
}

TEST_F(GameDateTest, GiftsGrowWithTheDearestDishWithoutGapsBetweenTheBands) {
  LaunchBare();
  FoodData::SetData(4, 3, true, true);
  // The half steps lie just above the band edges: 1000 still pays 20 times the price, 1000.5
  // already 50 times. A band starting at 1001 would leave such prices without a gift.
  const struct {
    double price, giftFactor, gradeGiftFactor;
  } cases[] = {{1000, 20, 10}, {1000.5, 50, 25}, {2000.5, 150, 70}, {3000, 150, 70}, {3000.5, 200, 100}};
  for (const auto& c : cases) {
    FoodInfoMgr::Instance().GetInfo(4).Price = c.price / 2;  // The top level sells for double.
    EXPECT_EQ(Economy().RandomCoin(), c.price * c.giftFactor);
    EXPECT_EQ(Economy().RandomPopLvCoin(), c.price * c.gradeGiftFactor);
  }
}

}  // namespace
}  // namespace simmer
