#include "config/rows/Config_mainTask.h"
#include "engine/gfx/Assets.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "restaurant/GameDate.h"
#include "restaurant/boosts/HotSellControl.h"
#include "restaurant/dishes/FoodData.h"
#include "restaurant/staff/LaborerMgr.h"
#include "screens/quests/MainTaskMgr.h"
#include "screens/talk/TalkBox.h"
#include "support/GameTest.h"
#include "ui/sound/SetDate.h"

namespace simmer {
namespace {

/// A new player runs the restaurant by taps alone: every feature of the main screen once, in each variant.
class RestaurantJourney : public GameTest, public testing::WithParamInterface<int> {
 protected:
  static double Coins() { return GameDate::Instance().Data().Coin; }
  bool IsUp(const std::string& panel) { return Run("panels").find('"' + panel + '"') != std::string::npos; }

  void ToRestaurant() { Run("until MainPanel\nwait 3"); }
  /// The third variant opens in a level.
  void EnterRestaurant() { GetParam() == 3 ? LeaveLevel() : ToRestaurant(); }
  void LeaveLevel() {
    Run("ready\ntap Menu/SettingBtn\nwait 0.5\ntap Menu/ExitBtn\nuntil Gamepanel_exit\ntap "
        "Gamepanel_exit/ExitBtn");
    ToRestaurant();
  }
  /// The bot plays, and collects every envelope on the way, until the level is won.
  void WinLevel() {
    for (Run("autoplay"); !IsUp("Gamepanel_win_pb"); Run("autoplay")) {
      Run("tap Btn_Open_Button\nuntil HB_Infopanel\ntap Btn_Collect_Button");
    }
  }
  void ClaimQuest() {
    const double before = Coins();
    const double reward = MainTaskMgr::Instance().ActiveQuest().MainTaskReward_1;
    Run("wait 1.1\ntap QuestStrip/GetBtn\nuntil MainTaskPanel\ntap V_GetBtn_Button\nwait 0.5");
    EXPECT_EQ(Coins(), before + reward);
  }
  /// Takes the orders that customers show over their heads, until the cash desk holds something.
  void ServeUntilPaid() {
    for (int second = 0; second < 120 && GameDate::Instance().GetCashierDeskCoins() == 0; ++second) {
      for (TalkBox* bubble : Scenes().FindAll<TalkBox>()) {
        if (bubble->mClickLogic && IsVisible(bubble->ClickArea->GetNode()))
          game.Tap(bubble->ClickArea->GetNode());
      }
      game.Wait(1);
    }
  }
  /// Taps, and expects the toast and nothing spent.
  void ExpectRefusal(const std::string& button, const std::string& toast) {
    const double before = Coins();
    Run("wait 3.5\ntap " + button + "\nwait 0.3");
    EXPECT_THAT(Run("text TipShowPanel"), testing::HasSubstr(toast)) << button;
    EXPECT_EQ(Coins(), before) << button;
  }
  /// Taps, and expects that much spent.
  void Buy(const std::string& button, double price) {
    const double before = Coins();
    Run("tap " + button + "\nwait 0.5");
    EXPECT_EQ(Coins(), before - price) << button;
  }
};

TEST_P(RestaurantJourney, ANewPlayerUsesEveryFeatureOfTheRestaurant) {
  const int variant = GetParam();
  game.options.settings.variant = variant;
  Run("launch");
  EnterRestaurant();

  // Two customers called in finish the first quest.
  Run("tap customerBtn\nwait 0.5\ntap customerBtn\nwait 1.1\nexpect (8/10) in text fillText");
  ClaimQuest();
  ExpectRefusal("bestSellBtn", "集满好评可以开启热卖");

  // A level entered from the restaurant, won, and left for the restaurant again.
  Run("tap levelBtn\nuntil_scene GameScene\nready");
  WinLevel();
  Run("tap Gamepanel_win_pb/ContinueBtn");
  LeaveLevel();
  Run("expect (1/1) in text QuestStrip/SliderInfo");
  ClaimQuest();

  // The two customers, served, pay at the cash desk. The third variant takes no orders.
  if (variant != 3) {
    ServeUntilPaid();
    const double takings = GameDate::Instance().GetCashierDeskCoins();
    EXPECT_GT(takings, 0);
    const double beforeDesk = Coins();
    Run("tap cashier\nuntil EarnTableGetPanel\ntap EarnTableGetPanel/GetBtn_Button\nwait 1");
    EXPECT_EQ(Coins(), beforeDesk + takings);
    EXPECT_EQ(GameDate::Instance().GetCashierDeskCoins(), 0);
  }

  // Both boosts. Ten reviews open the hot sale; customers drop them at random, so the meter is filled here.
  Run("tap doubleAwardBtn\nuntil DoubleEarnPanel\ntap DoubleEarnPanel/VideoBtn_Button\nwait 1");
  Run("expect true in visible downTimeText\nexpect false in visible earnIdle");
  HotSellControl::Instance().AddHotSellFill(HotSellControl::Instance().mData.targetSellFill);
  Run("tap bestSellBtn\nuntil OpenHotpotPanel\nwait 2\nexpect true in visible hotSellTimeText");
  EXPECT_TRUE(HotSellControl::Instance().IsHotTime());

  // A daily task: a level was won, and both boosts have started.
  const double beforeTask = Coins();
  Run("tap taskBtn\nuntil TaskPanel\ntap DayTaskItem/canGetBtn\nwait 0.3\nexpect true in visible gotBtn");
  EXPECT_GT(Coins(), beforeTask);
  Run("tap TaskPanel/exitBtn\nwait 0.5");

  // A shopping trip with saved-up coins: a table, a dish and every role.
  GameDate::Instance().AddCoins(6000 - Coins());
  Run("tap manageBtn\nuntil ManagePanel");
  if (variant == 1) {
    Run("tap fixture_4_2/stateBtn\nuntil FixDetailsPanel");
    ExpectRefusal("getBtn_Button", "人气不足！购买家具和火锅获取人气!");
    Run("tap FixDetailsPanel/exitBtn\nwait 0.5");
  }
  Run("tap fixture_1_2/stateBtn\nuntil FixDetailsPanel");
  Buy("getBtn_Button", 600);
  EXPECT_EQ(Scenes().At("Desk1").Get<Image>().GetSprite(), Sprites().Find("GameScence/mz/table_2"));
  Run("expect 使用中 in text fixture_1_2/stateText");

  Run("tap dishsTog\nwait 0.5\ntap dish_3/priceBtn\nuntil FoodDetailsPanel");
  ExpectRefusal("UnlockBtn", "厨师等级不足~");
  Run("tap FoodDetailsPanel/CloseBtn\nwait 0.5\ntap dish_2/priceBtn\nuntil FoodDetailsPanel");
  Buy("UnlockBtn", 500);
  if (variant == 1)
    Run("until PopLvUpPanel\ntap PopLvUpPanel/GetBtn\nwait 0.5");  // Popularity counts only there.
  Run("tap Video_AddSpeed\nuntil FoodUpPanel");
  Buy("FoodUpPanel/UpBtn", 750);
  Run("tap FoodUpPanel/CloseBtn\nwait 0.5\nexpect 2 in text dish_2/levelText");
  EXPECT_THAT(FoodData::UsableIds(), testing::Contains(2));

  Run("tap staffTog\nwait 0.5");
  const std::pair<const char*, double> kRoles[] = {
      {"staff_waiter", 500}, {"staff_chef", 800}, {"staff_cashier", 600}, {"staff_usher", 400}};
  for (const auto& [row, price] : kRoles) {
    Run(fmt::format("tap {}/getBtn\nuntil StaffDetailsPanel", row));
    Buy("StaffDetailsPanel/getBtn", price);
    Run(fmt::format("tap StaffDetailsPanel/exitBtn\nwait 0.5\nexpect Lv.2 in text {}/level", row));
  }

  // Too few coins for the next step of the chef: an offer of coins, and nothing spent.
  const double left = Coins();
  Run("tap staff_chef/getBtn\nuntil StaffDetailsPanel\ntap StaffDetailsPanel/getBtn\nuntil "
      "MoneyNoEnoughPanel");
  EXPECT_EQ(Coins(), left);
  EXPECT_EQ(LaborerMgr::Instance().GetInfo(LaborerData::RoleType::Chef).Lv, 2);
  Run("tap MoneyNoEnoughPanel/CloseBtn_Button\nwait 0.5\ntap StaffDetailsPanel/exitBtn\nwait 0.5\ntap "
      "ManagePanel/exitBtn");

  // The dish unlocked above is a milestone of the dish event, whose panel may open by itself once the main
  // screen stands alone, at its next look a second apart.
  Run("wait 1.1");
  if (IsUp("GameSchdulePanel")) Run("tap GameSchdulePanel/CloseBtn");

  // The settings, and that they last.
  Run("wait 0.5\ntap iconBtn\nuntil SetPanel\ntap MusicTog\ntap SoundTog\ntap SetPanel/Closebtn\nwait 0.5");
  EXPECT_FALSE(SetDate::GetDate().isMusic);
  EXPECT_FALSE(SetDate::GetDate().isSound);
  Relaunch();
  EnterRestaurant();
  EXPECT_FALSE(SetDate::GetDate().isMusic);
  EXPECT_EQ(Scenes().At("Desk1").Get<Image>().GetSprite(), Sprites().Find("GameScence/mz/table_2"));
}

INSTANTIATE_TEST_SUITE_P(Variants, RestaurantJourney, testing::Values(1, 2, 3));

}  // namespace
}  // namespace simmer
