/*
 * Checks the timing of coins that fly to a counter and of stars and bubbles that drop onto a
 * limited set of spots. The fixture adds the drop layer to the launched stage and runs a frame
 * before a test uses it. Tests advance the game with waits, and a shared counter tells how often
 * the reward callbacks ran.
 */
#include "engine/scene/CanvasGroup.h"
#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "screens/drops/QiPaoIconFly.h"
#include "screens/drops/QiPaoPointManager.h"
#include "screens/drops/RemaiIconFly.h"
#include "screens/drops/StarPointManger.h"
#include "screens/fly/CoinFly.h"
#include "screens/fly/RenqiFly.h"
#include "support/GameTest.h"
#include "ui/effects/EffectName.h"

namespace simmer {
namespace {

// A reach wide enough for a spot to be found from the origin; the bubble test shows that a reach
// of 1.5 around a far point finds none.
constexpr float kAnywhere = 100;

class FlyAndDropsTest : public GameTest {
 protected:
  void SetUp() override {
    LaunchStage();
    Instantiate("Prefabs/DropLayer", &Scenes().At("fixedRoot"));
    game.Frame();
  }

  // Counts active children only, since landed icons stay on as inactive nodes for reuse.
  static int Showing(const Node& parent, std::string_view name) {
    const auto shows = [name](const Node* child) { return child->name == name && child->IsActive(); };
    return static_cast<int>(std::ranges::count_if(parent.Children(), shows));
  }

  static Vec2 FreeStarSpot() { return StarPointManger::Instance().FallDownPoint({}, kAnywhere); }

  Vec2 DropStar() {
    const Vec2 spot = FreeStarSpot();
    RemaiIconFly::Instance().ShowOneStart({}, spot, {3, 5}, [this] { ++rewards; });
    return spot;
  }

  int rewards = 0;
};

TEST_F(FlyAndDropsTest, FlightCompletesBeforeItLandsAndFlashesAtEverySecondLanding) {
  CoinFly& coins = CoinFly::Instance();
  coins.Play(5, {}, {2, 3}, [this] { ++rewards; });
  Run("wait 0.2");
  EXPECT_EQ(rewards, 0);
  Run("wait 0.1");
  // The callback runs once for the whole flight, not per coin, while all five are still in the
  // air.
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Showing(coins.GetNode(), "mRes"), 5);
  Run("wait 1.15");
  EXPECT_EQ(Showing(coins.GetNode(), "mRes"), 0);
  // Five landings give two flashes, at the second and the fourth.
  EXPECT_EQ(Showing(Scenes().At("GameEffect_UI"), EffectName::effect_ziyuanshanguang01), 2);

  const int made = coins.GetNode().ChildCount();
  coins.Play(5, {}, {2, 3});
  Run("wait 0.3");
  EXPECT_EQ(coins.GetNode().ChildCount(), made);
}

TEST_F(FlyAndDropsTest, NewerAmountTakesOverTheRisingText) {
  CoinFly& coins = CoinFly::Instance();
  coins.ShowAddCoinText({-2, 1}, "20");
  Run("wait 0.6");
  coins.ShowAddCoinText({-2, 1}, "35");
  // The first text is now 1.2 seconds old, though a text is gone 1.1 seconds after it starts. It
  // is still visible only if the newer amount restarted the rise.
  Run("wait 0.6");
  EXPECT_EQ(coins.addCoin->GetText(), "+35");
  EXPECT_EQ(Run("visible addCoin"), "true");
  Run("wait 0.5");
  EXPECT_EQ(Run("visible addCoin"), "false");
  EXPECT_EQ(coins.addCoin->GetNode().AnchoredPosition().y, 350);
}

TEST_F(FlyAndDropsTest, NothingFliesDuringALevelAndPopularityOnlyInVariantOne) {
  MainGameMgr::Instance().IsRunningGameScense.Set(true);
  CoinFly::Instance().Play(5, {}, {2, 3}, [this] { ++rewards; });
  RenqiFly::Instance().Play(5, {}, {2, 3}, [this] { ++rewards; });
  // No frame has run since the two calls, so the one callback that counted ran inside Play itself.
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Showing(CoinFly::Instance().GetNode(), "mRes"), 0);
  EXPECT_EQ(RemaiIconFly::Instance().GetNode().Group().alpha, 0);
}

TEST_F(FlyAndDropsTest, TappedStarPaysWhenItsReviewArrives) {
  const Vec2 spot = DropStar();
  game.audio.sounds.clear();
  Run("wait 0.6\ntap RemaiIconFly/mRes\nwait 0.5");
  EXPECT_THAT(game.audio.sounds, testing::Contains("collect_rate_sfx"));
  EXPECT_EQ(rewards, 0);
  Run("wait 0.4");
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(FreeStarSpot(), spot);
}

TEST_F(FlyAndDropsTest, OnlyTheFirstStarEverOutlastsTwoMinutes) {
  DropStar();
  const Vec2 second = DropStar();
  Run("wait 121");
  EXPECT_EQ(Showing(RemaiIconFly::Instance().GetNode(), "mRes"), 1);
  // The first star still holds its spot, so the one that is free again is the second's.
  EXPECT_EQ(FreeStarSpot(), second);
  EXPECT_EQ(rewards, 0);
  Relaunch();
  EXPECT_FALSE(GameDate::Instance().Data().isFristShowStartIcon);
}

TEST_F(FlyAndDropsTest, BubbleTappedWhileItFallsMakesRoomForAFourth) {
  game.options.scriptedHost = true;
  game.Quit();
  SetUp();
  QiPaoPointManager& spots = QiPaoPointManager::Instance();
  // Asked while no spot is taken, so the empty answer comes from the distance. Further down the
  // same answer means that all three are taken.
  EXPECT_EQ(spots.FallDownPoint({30, 30}, 1.5f), Vec2{});
  const Vec2 first = spots.FallDownPoint({}, kAnywhere);
  spots.FallDownPoint({}, kAnywhere);
  spots.FallDownPoint({}, kAnywhere);
  EXPECT_EQ(spots.FallDownPoint({}, kAnywhere), Vec2{});

  Run("calls");
  QiPaoIconFly::Instance().ShowOneStart(first + Vec2{0.3f, 0}, first, {}, [this] { ++rewards; });
  EXPECT_THAT(Run("calls"), testing::HasSubstr(R"(["umengOnEvent","lhb_show"])"));
  // Tapped without a wait, so the bubble is still above its spot; it must pay at once and give the
  // spot back.
  Run("tap QiPaoIconFly/mRes");
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(spots.FallDownPoint({}, kAnywhere), first);
}

}  // namespace
}  // namespace simmer
