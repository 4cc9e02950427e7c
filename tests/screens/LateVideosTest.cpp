#include "level/props/GameScenseData.h"
#include "people/staff/CashierListen.h"
#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/boosts/ActivitySystem.h"
#include "restaurant/boosts/HotSellControl.h"
#include "restaurant/inflow/AttractSystem.h"
#include "restaurant/inflow/SpecialEventSystem.h"
#include "restaurant/manager/FoodOffers.h"
#include "rewards/ScreenTexts.h"
#include "rewards/account/RedWithdrawData.h"
#include "screens/dialogs/HotSellAwardPanel.h"
#include "screens/dialogs/HotSellTakings.h"
#include "screens/dialogs/SpecialEventPopPanel.h"
#include "screens/dialogs/TipsPanel.h"
#include "screens/main/MainOffers.h"
#include "support/GameTest.h"
#include "support/TaughtBoosters.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

/// A panel that asks for a video, and what its video pays.
struct Placement {
  std::string video;
  /// Launches the game where the panel is offered.
  void (*start)(Driver&);
  /// Shows the panel as the game does.
  void (*open)(Driver&);
  std::string ask, close;
  /// Grows by whatever the video pays.
  double (*paid)(const Driver&);
};

void PrintTo(const Placement& placement, std::ostream* out) { *out << placement.video; }

void InRestaurant(Driver& game) {
  game.options.settings.variant = 1;
  game.options.firstScene = "MainGame";
  game.Launch();
  game.Wait(1);
  GameDate::Instance().AddFood(-GameDate::Instance().GetFood() / 2);
}

void InLevel(Driver& game) {
  game.Run(std::string(kBoostersTaught) + "\nset BaseData_Key {\"PlayingLevel\":2}\nlaunch\nready");
}

template <class Panel>
void Show(Driver&) {
  UIManager::Instance().ShowPopUp<Panel>();
}
template <void (*offer)()>
void Offer(Driver&) {
  offer();
}

double Coins(const Driver&) { return GameDate::Instance().Data().Coin; }
double Food(const Driver&) { return GameDate::Instance().GetFood(); }
double EarningBoostsUsed(const Driver&) { return -ActivitySystem::Instance().mData.Day_Remain_earn; }

const Placement kPlacements[] = {
    {"rm_syfb_video", InRestaurant, Show<TipsPanel>, "TipsPanel/okBtn", "TipsPanel/exitBtn",
     EarningBoostsUsed},
    {"syfb_video", InRestaurant, Offer<MainOffers::ShowDoubleEarnings>, "DoubleEarnPanel/VideoBtn_Button",
     "DoubleEarnPanel/CloseBtn_Button", EarningBoostsUsed},
    {"guest_video", InRestaurant, Offer<MainOffers::OfferQuickAttraction>,
     "QuickAttractCustomers/VideoBtn_Button", "QuickAttractCustomers/CloseBtn_Button",
     [](const Driver&) { return AttractSystem::Instance().IsAttracting() ? 1. : 0.; }},
    {"cash_add_video", InRestaurant, Offer<MainOffers::OfferCoins>, "GetMoneyPanel/VideoBtn_Button",
     "GetMoneyPanel/CloseBtn_Button", Coins},
    {"cash_lack_video", InRestaurant, [](Driver&) { MainGameMgr::Instance().VideoGetCoin({}); },
     "MoneyNoEnoughPanel/VideoBtn_Button", "MoneyNoEnoughPanel/CloseBtn_Button", Coins},
    {"food_video", InRestaurant, Offer<FoodOffers::FromFoodBox>, "GetFoodPanel/VideoBtn_Button",
     "GetFoodPanel/CloseBtn_Button", Food},
    {"food_lack_video", InRestaurant, Offer<FoodOffers::FromCounter>, "FoodNoEnoughPanel/VideoBtn_Button",
     "FoodNoEnoughPanel/CloseBtn_Button", Food},
    {"bc_video", InRestaurant, Show<SpecialEventPopPanel>, "SpecialEventPopPanel/VideoBtn",
     "SpecialEventPopPanel/CloseBtn",
     [](const Driver&) { return SpecialEventSystem::Instance().IsBookedOut() ? 1. : 0.; }},
    // Closing collects the takings plainly; opened again, it holds new ones that a late video must not
    // triple.
    {"rm_fb_video", InRestaurant,
     [](Driver&) {
       HotSellTakings::Instance().Add(200);
       UIManager::Instance().ShowPopUp<HotSellAwardPanel>();
     },
     "HotSellAwardPanel/doubleBtn_Button", "HotSellAwardPanel/exitBtn_Button",
     [](const Driver&) -> double { return -HotSellControl::Instance().mData.daydoubleNum; }},
    // The desk's takings may be collected plainly while the video loads; its late end must not pay them
    // again.
    {"syt_fb_video", InRestaurant,
     [](Driver&) {
       GameDate::Instance().CashierDeskAddCoins(1000);
       GameDate::Instance().CashierAddHb(5);
       MainGameMgr::Instance().isOnlyShowMainPanel = true;
       CashierListen::instance().ClickThis();
     },
     "EarnTableGetPanel/VideoBtn_Button", "EarnTableGetPanel/GetBtn_Button",
     [](const Driver&) -> double { return RedWithdrawData::Instance().redData.redIcon; }},
    {"dj_tz_video", InLevel, [](Driver& game) { game.Run("tap Resetbtn"); }, "GetPropPanel/VideoBtn",
     "GetPropPanel/CloseBtn",
     [](const Driver&) { return static_cast<double>(GameScenseData::Instance().Count(PropType::Shaizi)); }},
};

class LateVideosTest : public GameTest, public testing::WithParamInterface<Placement> {
 protected:
  void Open() {
    GetParam().open(game);
    Run("wait 0.5");
  }
  void Ask() {
    Run("calls\ntap " + GetParam().ask + "\nwait 0.4");
    EXPECT_THAT(Run("calls"), testing::HasSubstr(R"(["showRwAd",")" + GetParam().video + R"("])"));
  }
  void AnswerLate() { Run("wait 30\nanswer AndroidHelper AdCompleteCallback 1\nwait 1"); }
  double Paid() const { return GetParam().paid(game); }
};

// A video pays the panel that asked for it, while that stays open: not once the player has closed it, nor
// once it has been opened again for another go.
TEST_P(LateVideosTest, AnAnswerAfterItsPanelClosedPaysNothing) {
  game.options.scriptedHost = true;
  const auto& placement = GetParam();
  placement.start(game);

  Open();
  Ask();
  Run("tap " + placement.close + "\nwait 0.5");
  const double closed = Paid();
  AnswerLate();
  EXPECT_EQ(Paid(), closed) << "closed";

  Open();
  Ask();
  Run("tap " + placement.close + "\nwait 0.5");
  Open();
  const double reopened = Paid();
  AnswerLate();
  EXPECT_EQ(Paid(), reopened) << "closed and opened again";

  // The opening that is showing now is paid by its own video, once.
  Ask();
  Run("answer AndroidHelper AdCompleteCallback 1\nwait 1");
  const double paid = Paid();
  EXPECT_GT(paid, reopened);
  Run("answer AndroidHelper AdCompleteCallback 1\nwait 1");
  EXPECT_EQ(Paid(), paid) << "a repeated answer";
}

// A withdrawal tapped while the line to the host is busy is refused, and nothing of it goes out once the line
// frees: so the video that the player watches meanwhile pays what it was watched for.
class BusyLineTest : public GameTest {};

TEST_F(BusyLineTest, AVideoWatchedMeanwhilePaysItsOwnReward) {
  game.options.scriptedHost = true;
  InRestaurant(game);
  ASSERT_THAT(game.Run("calls"), testing::HasSubstr("CleanHbCoin"));
  RedWithdrawData::Instance().UpdateVoucher(5);
  game.Run("open WithdrawUI\nwait 0.5\ntap WithdrawUI/btnWD\nwait 0.5");
  EXPECT_THAT(Toasts(), testing::MatchesRegex("微信尚未回复上一个请求，[0-9]+秒内可再次提现"));
  game.Run("tap WithdrawUI/btnClose\nwait 0.5");
  MainOffers::OfferCoins();
  game.Run("wait 0.5\ntap GetMoneyPanel/VideoBtn_Button\nwait 1");
  const double coins = Coins(game);
  // The line frees while the video plays.
  game.Run(
      "answer WeChat_AndroidHelps OnCompleteCallback 1\nwait 1\nanswer WeChat_AndroidHelps "
      "OnCompleteCallback 1");
  game.Run("wait 25\nanswer AndroidHelper AdCompleteCallback 1\nwait 1");
  EXPECT_GT(Coins(game), coins);
  const std::string calls = game.Run("calls");
  EXPECT_THAT(calls, testing::Not(testing::HasSubstr("wxLogin")));
  EXPECT_THAT(calls, testing::Not(testing::HasSubstr("wxTixian")));
  EXPECT_THAT(calls, testing::Not(testing::HasSubstr("tx_video")));
  EXPECT_THAT(calls, testing::Not(testing::HasSubstr("withdraw_tx_get"))) << "a refusal is no answer";
}

// Whether the video is asked for within a tap or from code later, its placement names its asker.
TEST_P(LateVideosTest, ItsPanelIsTheAskerHoweverTheVideoIsAskedFor) {
  game.options.scriptedHost = true;
  const auto& placement = GetParam();
  placement.start(game);
  Open();
  Run("calls");
  Scenes().At(placement.ask).Get<Button>().Invoke();
  EXPECT_THAT(Run("calls"), testing::HasSubstr(R"(["showRwAd",")" + placement.video + R"("])"));
  Run("tap " + placement.close + "\nwait 0.5");
  const double closed = Paid();
  AnswerLate();
  EXPECT_EQ(Paid(), closed);
}

INSTANTIATE_TEST_SUITE_P(Placements, LateVideosTest, testing::ValuesIn(kPlacements),
                         [](const auto& info) { return info.param.video; });

}  // namespace
}  // namespace simmer
