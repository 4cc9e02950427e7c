/*
 * Checks what the cash desk pays out, what it reports to the host, and the level labels above the
 * desks. The payment test fills the desk, taps it in the hall and collects by one of two buttons,
 * comparing purses before and after. The label test builds its own small set of desks, and does so
 * again after a relaunch.
 */
#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "people/PeopleTest.h"
#include "people/staff/CashierControl.h"
#include "people/staff/CashierListen.h"
#include "rewards/account/RedWithdrawData.h"

namespace simmer {
namespace {

class CashDeskTest : public PeopleTest {
 protected:
  /// Taps a desk that holds 100 coins and 5 red coins, presses the button, and returns what that paid;
  /// `calls` then holds what was sent to the host meanwhile.
  std::pair<double, int> Collect(const std::string& button) {
    // The 1000 added here come out as 100 coins.
    Economy().CashierDeskAddCoins(1000);
    Economy().CashierAddHb(5);
    const double coins = Economy().Data().Coin;
    const int reds = RedWithdrawData::Instance().redData.redIcon;
    // Reading the calls also empties the list, so the later reading holds this collection's alone.
    Run("calls");
    TapInHall(CashierListen::instance().TargePoint->Position());
    // The video answer is given for both buttons, and must change nothing when no video was asked
    // for.
    Run("until EarnTableGetPanel\nwait 0.5\ntap EarnTableGetPanel/" + button +
        "\nwait 1\nanswer AndroidHelper AdCompleteCallback 1\nwait 2");
    EXPECT_EQ(Economy().GetCashierDeskCoins(), 0);
    calls = Run("calls");
    return {Economy().Data().Coin - coins, RedWithdrawData::Instance().redData.redIcon - reds};
  }

  std::string calls;
};

TEST_F(CashDeskTest, PaysItsTakingsPlainOrWithAVideosBonus) {
  game.options.scriptedHost = true;
  OpenRestaurant();
  // An empty desk opens no panel.
  TapInHall(CashierListen::instance().TargePoint->Position());
  EXPECT_FALSE(IsShowing("EarnTableGetPanel"));
  EXPECT_EQ(Collect("GetBtn_Button"), std::pair(100., 5));
  EXPECT_THAT(calls, testing::ContainsRegex("syt_show.*syt_free"));
  EXPECT_THAT(calls, testing::Not(testing::HasSubstr("syt_fb")));
  // The video raises the coins from 100 to 320 and the red coins from 5 to 15.
  EXPECT_EQ(Collect("VideoBtn_Button"), std::pair(320., 15));
  // The quotes keep syt_fb_video from matching as syt_fb.
  EXPECT_THAT(calls, testing::ContainsRegex("syt_show.*syt_fb_video.*syfb_get.*\"syt_fb\""));
  EXPECT_THAT(calls, testing::Not(testing::HasSubstr("syt_free")));
}

TEST_F(CashDeskTest, LabelsShowTheSavedLevels) {
  const auto makeLabels = [this]() -> CashierControl& {
    auto& desks = Make(R"(<prefab name="Desks" component="CashierControl"><text/><text text="空"/></prefab>)")
                      .Get<CashierControl>();
    desks.Init();
    return desks;
  };
  LaunchStage();
  CashierControl& desks = makeLabels();
  EXPECT_EQ(desks.GetNode().Child(0).Get<Text>().GetText(), "收银台：Lv1");
  EXPECT_EQ(desks.GetNode().Child(1).Get<Text>().GetText(), "空");
  desks.UpGradeCashierLv(2, 3);
  // Labels made before this are gone with the old game, so they are built anew and read the saved
  // level.
  Relaunch();
  EXPECT_EQ(makeLabels().GetNode().Child(1).Get<Text>().GetText(), "收银台：Lv3");
}

}  // namespace
}  // namespace simmer
