#include "config/GameTableExtension.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "people/visitor/AdminManger.h"
#include "restaurant/dishes/FoodInfoMgr.h"
#include "rewards/EventsFixture.h"
#include "rewards/account/RedWithdrawData.h"
#include "rewards/calendar/SignInItemMgr.h"
#include "rewards/capsule/TwistedData.h"
#include "rewards/dish_event/Config_ShareRed.h"
#include "rewards/dish_event/GameSchduleMgr.h"
#include "rewards/newcomer/LlimitHbManager.h"
#include "rewards/piggy_bank/PiggyBankData.h"
#include "rewards/plan/SevenWithdrawDataMgr.h"
#include "screens/quests/MainTaskMgr.h"

namespace simmer {
namespace {

/// A player who comes back on eight days running, and does all that each reward allows.
class FirstWeekTest : public EventsFixture {
 protected:
  static SevenWithdrawDataMgr& Plan() { return SevenWithdrawDataMgr::Instance(); }

  void TakeVisitorsGift() {
    AdminManger& visits = AdminManger::Instance();
    game.WaitUntil([&] { return visits.adminControl->PlayerIsCanClick; }, "the visitor", 120);
    const Vec2 mark = visits.adminControl->GetTalkBox().GetNode().Position();
    game.TapScreen(Manager().GetMainGame_Camera()->Get<Camera>().WorldToScreen(mark));
    Run("until AdminGetMoneyPanel");
    Tap("AdminGetMoneyPanel/VideoBtn_Button");
  }

  void DoPlanDay(int day) {
    const auto& task = *Plan().GetInfo(day);
    for (int step = 0; step < task.TargetValue; ++step) {
      Tap("SeveBtn");
      Tap("SevenWithdrawPanel/GoToBtn");
      if (task.Type == kPlanDoubleEarnings) Tap("DoubleEarnPanel/VideoBtn_Button");
      if (task.Type == kPlanQuickAttraction) Tap("QuickAttractCustomers/VideoBtn_Button");
      if (task.Type == kPlanVisitorGift) TakeVisitorsGift();
    }
    for (const char* path : {"SeveBtn", "WithdrawBtn", "WithdrawSucceedUI/btnClose1"}) Tap(path);
    EXPECT_TRUE(IsVisible("SevenWithdrawPanel/GotBtn"));
    Tap("SevenWithdrawPanel/CloseBtn");
  }

  /// Brings one more dish to its top level, and sets it on the feast's table.
  void ServeDish(int id) {
    FoodInfoMgr::Instance().SetDataInfo(id, 3, true, true);
    Tap("GameShrebtn");
    Tap(fmt::format("Dish{}/GetBtn", id));
    Tap("GameSchdulePanel/CloseBtn");
  }

  static int DishesServed() {
    int served = 0;
    for (const auto& row : Tables().GetList<Config_ShareRed>()) {
      const auto* dish = GameSchdule::GameSchduleMgr::Instance().GetOtherInfo(row.ID);
      served += dish && dish->State == GameSchdule::CompleteState::GotReward;
    }
    return served;
  }

  /// Taps every cell that takes taps, and returns how many are stamped. Only today's cell, before its
  /// sign-in, may take them.
  int SignIn() {
    int stamped = 0;
    int live = 0;
    Tap("activityBtn");
    for (int cell = 1; cell <= SignInItemMgr::kDays; ++cell) {
      const std::string path = fmt::format("Sign{}/ClickBtn", cell);
      if (NodeAt(path).Get<Button>().IsInteractable()) {
        EXPECT_EQ(cell, SignInItemMgr::Instance().TodaySignIndex);
        ++live;
        Run(fmt::format("tap {}\nwait 0.2", path));
        EXPECT_FALSE(NodeAt(path).Get<Button>().IsInteractable());
      }
      stamped += IsVisible(fmt::format("Sign{}/isGetMask", cell));
    }
    EXPECT_LE(live, 1);
    Tap("ActivityPanel/exitBtn");
    return stamped;
  }

  /// Takes the coin gift until it is refused, and returns how often it paid.
  int TakeGifts() {
    int paid = 0;
    for (; paid < 10; ++paid) {
      const double before = Coins();
      Tap("CoinAddBtn");
      Tap("GetMoneyPanel/VideoBtn_Button");
      if (Coins() == before) break;
    }
    EXPECT_EQ(Toasts(), "今日次数已用完~");
    Tap("GetMoneyPanel/CloseBtn_Button");
    return paid;
  }

  /// Withdraws the smallest amount if the bank offers to, and returns the piggy coins that it cost.
  int RaidPiggyBank() {
    const PigData& bank = PiggyBankData::Instance().pigData;
    const int before = bank.deposit;
    Tap("saveMoneyBtn");
    if (IsVisible("PiggyBankUI/btnWD")) {
      Tap("PiggyBankUI/btnWD");
      Tap("WithdrawSucceedUI/btnClose1");
    }
    Tap("PiggyBankUI/btnClose");
    return before - bank.deposit;
  }

  /// Spins the dearest pool until it is refused, withdraws every prize, and returns the red coins paid out.
  int SpinWheel() {
    const RedData& account = RedWithdrawData::Instance().redData;
    const int before = account.redIcon;
    Tap("cashBtn");
    for (int spin = 0; spin < 5; ++spin) {
      Tap("WithdrawUI/toggleGears3");
      Tap("WithdrawUI/btnLucky");
      if (Toasts().starts_with("抽奖次数超限")) break;
      Run("wait 6\nuntil AcquireLuckyUI\nwait 0.5");
      for (const char* path : {"AcquireLuckyUI/btnGo", "WithdrawUI/btnWD", "WithdrawSucceedUI/btnClose1"})
        Tap(path);
    }
    Tap("WithdrawUI/btnClose");
    return before - account.redIcon;
  }

  /// Spends one reached quest after another on capsules until that is refused, and returns how many.
  int DrawCapsules() {
    MainTaskMgr& quests = MainTaskMgr::Instance();
    int drawn = 0;
    for (; drawn <= TwistedData::fullLucky; ++drawn) {
      quests.AddTaskData(quests.GetData.TaskType, quests.GetData.Targetvalue);
      Tap("orderSystemBtn");
      Tap("TwistedUI/btnTweist");
      if (Toasts() == "今日抽奖次数上限。") break;
      Run("until AcquireTwistedUI\nwait 0.3");
      Tap("AcquireTwistedUI/btnGet");
      if (IsShowing("WithdrawSucceedUI")) Tap("WithdrawSucceedUI/btnClose1");
      Tap("TwistedUI/btnClose");
    }
    Tap("TwistedUI/btnClose");
    return drawn;
  }
};

TEST_F(FirstWeekTest, EveryFeatureKeepsItsDailyLimitAcrossRelaunches) {
  EnterHall();
  // Savings that outlast the week, so that only the daily limits stop the player.
  PiggyBankData::Instance().UpdatePiggyBank(CoinsOf(5));
  RedWithdrawData::Instance().UpdateRedIcon(CoinsOf(50));
  RedWithdrawData::Instance().UpdateVoucher(60);
  for (int day = 1; day <= 8; ++day) {
    SCOPED_TRACE(day);
    const int week = std::min(day, 7);
    EXPECT_EQ(SignIn(), week);
    EXPECT_EQ(TakeGifts(), 3);
    EXPECT_EQ(IsVisible("GameShrebtn"), day <= 7);
    if (day <= 7) {
      DoPlanDay(day);
      ServeDish(day);
    }
    EXPECT_EQ(DrawCapsules(), 10);
    EXPECT_EQ(RaidPiggyBank(), day == 1 ? 0 : CoinsOf(0.3f));
    EXPECT_EQ(SpinWheel(), CoinsOf(1.2f) + CoinsOf(2.5f));

    ReturnToHall(60);
    EXPECT_EQ(SignIn(), week);
    EXPECT_EQ(TakeGifts(), 0);
    EXPECT_EQ(DrawCapsules(), 0);
    EXPECT_EQ(RaidPiggyBank(), 0);
    EXPECT_EQ(SpinWheel(), 0);
    EXPECT_EQ(Plan().GetRunningDays(), week);
    EXPECT_EQ(DishesServed(), week);
    Tap("limitBtn");
    EXPECT_EQ(TextOf("dayTitle"), day <= 7 ? fmt::format("第{}天的任务", day) : "");
    if (day < 8) ReturnToHall(kDay);
  }
  EXPECT_EQ(Plan().GetAllSchdle(), 1);
  EXPECT_FALSE(TwistedData::Instance().data.records.empty());
  // The plan's boosts, attractions and visits have also counted for the first day's new-player tasks.
  Tap("Day1/Box");
  for (const int row : {2, 3, 4}) game.Tap(Scenes().At("LlimitPanel/content").Child(row).At("canGetBtn"));
  EXPECT_EQ(TextOf("taskFills"), "3/35");
}

}  // namespace
}  // namespace simmer
