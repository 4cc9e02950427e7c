#include "restaurant/boosts/ActivitySystem.h"
#include "restaurant/boosts/HotSellControl.h"
#include "restaurant/inflow/AttractSystem.h"
#include "restaurant/inflow/SpecialEventSystem.h"
#include "restaurant/manager/FoodOffers.h"
#include "screens/dialogs/HotSellAwardPanel.h"
#include "screens/dialogs/HotSellTakings.h"
#include "screens/dialogs/SpecialEventPopPanel.h"
#include "screens/dialogs/TipsPanel.h"
#include "screens/main/MainOffers.h"
#include "support/RestaurantTest.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

/// A panel that asks for a video, and what its video pays.
struct Placement {
  std::string video;
  /// Shows the panel as the game does.
  std::function<void(GameTest&)> open;
  std::string ask, close;
  /// Grows by whatever the video pays.
  std::function<double()> paid;
};

void PrintTo(const Placement& placement, std::ostream* out) { *out << placement.video; }

double Coins() { return GameDate::Instance().Data().Coin; }
double Food() { return GameDate::Instance().GetFood(); }
double EarningBoostsUsed() { return -ActivitySystem::Instance().mData.Day_Remain_earn; }

const Placement kPlacements[] = {
    {"rm_syfb_video", [](GameTest&) { UIManager::Instance().ShowPopUp<TipsPanel>(); }, "TipsPanel/okBtn",
     "TipsPanel/exitBtn", EarningBoostsUsed},
    {"syfb_video", [](GameTest&) { MainOffers::ShowDoubleEarnings(); }, "DoubleEarnPanel/VideoBtn_Button",
     "DoubleEarnPanel/CloseBtn_Button", EarningBoostsUsed},
    {"guest_video", [](GameTest&) { MainOffers::OfferQuickAttraction(); },
     "QuickAttractCustomers/VideoBtn_Button", "QuickAttractCustomers/CloseBtn_Button",
     [] { return AttractSystem::Instance().IsAttracting() ? 1. : 0.; }},
    {"cash_add_video", [](GameTest&) { MainOffers::OfferCoins(); }, "GetMoneyPanel/VideoBtn_Button",
     "GetMoneyPanel/CloseBtn_Button", Coins},
    {"cash_lack_video", [](GameTest&) { MainGameMgr::Instance().VideoGetCoin({}); },
     "MoneyNoEnoughPanel/VideoBtn_Button", "MoneyNoEnoughPanel/CloseBtn_Button", Coins},
    {"food_video", [](GameTest&) { FoodOffers::FromFoodBox(); }, "GetFoodPanel/VideoBtn_Button",
     "GetFoodPanel/CloseBtn_Button", Food},
    {"food_lack_video", [](GameTest&) { FoodOffers::FromCounter(); }, "FoodNoEnoughPanel/VideoBtn_Button",
     "FoodNoEnoughPanel/CloseBtn_Button", Food},
    {"bc_video", [](GameTest&) { UIManager::Instance().ShowPopUp<SpecialEventPopPanel>(); },
     "SpecialEventPopPanel/VideoBtn", "SpecialEventPopPanel/CloseBtn",
     [] { return SpecialEventSystem::Instance().IsBookedOut() ? 1. : 0.; }},
    // Closing collects the takings plainly; opened again, it holds new ones that a late video must not
    // triple.
    {"rm_fb_video",
     [](GameTest&) {
       HotSellTakings::Instance().Add(200);
       UIManager::Instance().ShowPopUp<HotSellAwardPanel>();
     },
     "HotSellAwardPanel/doubleBtn_Button", "HotSellAwardPanel/exitBtn_Button",
     [] { return -HotSellControl::Instance().mData.daydoubleNum; }},
};

class LateVideosTest : public RestaurantTest, public testing::WithParamInterface<Placement> {
 protected:
  void Open() {
    GetParam().open(*this);
    Run("wait 0.5");
  }
  void Ask() {
    Run("calls\ntap " + GetParam().ask + "\nwait 0.4");
    EXPECT_THAT(Run("calls"), testing::HasSubstr(R"(["showRwAd",")" + GetParam().video + R"("])"));
  }
  void AnswerLate() { Run("wait 30\nanswer AndroidHelper AdCompleteCallback 1\nwait 1"); }
};

// A video pays the panel that asked for it, while that stays open: not once the player has closed it, nor
// once it has been opened again for another go.
TEST_P(LateVideosTest, AnAnswerAfterItsPanelClosedPaysNothing) {
  game.options.scriptedHost = true;
  OpenRestaurant();
  GameDate::Instance().AddFood(-Food() / 2);
  const auto& placement = GetParam();

  Open();
  Ask();
  Run("tap " + placement.close + "\nwait 0.5");
  const double closed = placement.paid();
  AnswerLate();
  EXPECT_EQ(placement.paid(), closed) << "closed";

  Open();
  Ask();
  Run("tap " + placement.close + "\nwait 0.5");
  Open();
  const double reopened = placement.paid();
  AnswerLate();
  EXPECT_EQ(placement.paid(), reopened) << "closed and opened again";

  // The opening that is showing now is paid by its own video, once.
  Ask();
  Run("answer AndroidHelper AdCompleteCallback 1\nwait 1");
  const double paid = placement.paid();
  EXPECT_GT(paid, reopened);
  Run("answer AndroidHelper AdCompleteCallback 1\nwait 1");
  EXPECT_EQ(placement.paid(), paid) << "a repeated answer";
}

INSTANTIATE_TEST_SUITE_P(Placements, LateVideosTest, testing::ValuesIn(kPlacements),
                         [](const auto& info) { return info.param.video; });

}  // namespace
}  // namespace simmer
