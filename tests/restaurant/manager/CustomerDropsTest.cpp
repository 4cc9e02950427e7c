/*
 * Checks the star and bubble icons that customers leave behind: when they drop and what a tap on
 * them brings. LeaveFirstTable asks the manager for both at one seat, and Lying looks for a
 * visible icon under the node of the given icon class.
 */
#include "bridge/Bridge.h"
#include "engine/Widgets.h"
#include "restaurant/boosts/HotSellControl.h"
#include "screens/drops/QiPaoIconFly.h"
#include "screens/drops/RemaiIconFly.h"
#include "support/RestaurantTest.h"

namespace simmer {
namespace {

class CustomerDropsTest : public RestaurantTest {
 protected:
  // The variant has to be set here because SetUp already launches the game with these options.
  CustomerDropsTest() { game.options.settings.variant = 2; }

  void SetUp() override {
    OpenRestaurant();
    // Answers true for any guide number, so the tests do not depend on how far the guide has got.
    GameLinks::Instance().isGuideComplete = [](int) { return true; };
    game.Wait(2);
  }

  void LeaveFirstTable() {
    constexpr Vec2 kSeat{-0.64f, -0.63f};
    Manager().CliecnIsShowStartIcon(kSeat);
    Manager().CliecnIsShowQiPaotIcon(kSeat);
    game.Wait(1);
  }

  template <class Icons>
  static Node* Lying() {
    // Buttons that are not active are skipped, so null means that no such icon is on the floor.
    for (const Button* icon : Icons::Instance().GetNode().template GetAll<Button>()) {
      if (icon->GetNode().IsActive()) return &icon->GetNode();
    }
    return nullptr;
  }
};

TEST_F(CustomerDropsTest, AStarFillsTheMeterAndABubbleOpensAnEnvelope) {
  LeaveFirstTable();
  ASSERT_TRUE(Lying<RemaiIconFly>() && Lying<QiPaoIconFly>());
  game.Tap(*Lying<RemaiIconFly>());
  game.Wait(2);
  EXPECT_EQ(HotSellControl::Instance().mData.hotSellFill, 1);
  EXPECT_EQ(Economy().Data().ReceiveHaoPing, 1);

  game.Tap(*Lying<QiPaoIconFly>());
  Run("until OpenRedPopup3 2");
}

TEST_F(CustomerDropsTest, NothingFallsBehindADialogAndNoStarDuringAHotSale) {
  Manager().isOnlyShowMainPanel = false;
  LeaveFirstTable();
  EXPECT_FALSE(Lying<RemaiIconFly>() || Lying<QiPaoIconFly>());

  HotSellControl::Instance().HotActive();
  game.Wait(1);
  LeaveFirstTable();
  EXPECT_FALSE(Lying<RemaiIconFly>());
  // The bubble proves that icons can drop again, so it is the hot sale alone that holds back the
  // star.
  EXPECT_TRUE(Lying<QiPaoIconFly>());
}

}  // namespace
}  // namespace simmer
