/*
 * Keeps the restaurant busy for minutes of game time and checks that people neither get stuck nor
 * pile up as nodes. A soak runs the same rounds twice: the first half sets the node count that the
 * second may barely exceed, and then every seat, line and waiter must be back at rest. A separate
 * crowd test fills the hall and the door line and bounds the draw calls of that scene.
 */
#include <thread>

#include "engine/data/Json.h"
#include "engine/gfx/Assets.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/nav/NavGraph.h"
#include "people/PeopleTest.h"
#include "people/kitchen/CookingMgr.h"
#include "people/queues/K_LineUpMgr.h"
#include "restaurant/GameControlMgr.h"

namespace simmer {
namespace {

class SoakTest : public PeopleTest {
 protected:
  /// Calls a customer every few seconds, with a hot sale and a level in every round. Returns the node count.
  int RunRounds(int rounds) {
    for (int round = 0; round < rounds; ++round) {
      // Customers keep being called through all three stretches, so hot sales and levels begin and
      // end with people on their way. The stretches make at most 20 + 10 + 10 = 40 calls a round.
      CallFor(60);
      SetHotSale(true);
      CallFor(30);
      SetHotSale(false);
      EnterLevel();
      CallFor(30);
      GameControlMgr::Instance().ExitGame();
    }
    // The nodes are counted with the hall empty, so that both halves are compared in the same
    // state. The further wait gives the waiters time to walk home, which ExpectEverythingFree
    // demands.
    AwaitEmptyHall(200);
    game.Wait(20);
    return Scenes().NodeCount();
  }

  void CallFor(int seconds) {
    for (int second = 0; second < seconds; ++second) {
      // Tries on seconds 0, 3, 6 and so on. When the line is full the try is dropped, not made up
      // for later.
      if (second % 3 == 0 && Spawner().IsCanEnterLinUp()) Spawner().GetCustomer();
      // Refilled each second, because an order without food would wait and hold up its seat.
      Economy().AddFood(Economy().FoodIsMax() ? 0 : 100);
      game.Wait(1);
      ExpectNobodyInTheFurniture();
    }
  }

  static void EnterLevel() {
    Manager().IsRunningGameScense.Set(true);
    Manager().HideMainGame();
    Scenes().Load("GameScene");
  }

  static void ExpectNobodyInTheFurniture() {
    std::vector<const Node*> people;
    for (const CharacterControl* walker : Spawner().mAllCharacter) people.push_back(&walker->GetNode());
    for (const WaiterControl* waiter : WaiterManager::Instance().waiterControl)
      people.push_back(&waiter->GetNode());
    // Looks once per game second, so it catches someone standing in a table or crossing it slowly,
    // not every step of a walk.
    for (const Node* person : people) {
      for (const DeskItem* desk : DeskData::deskItems()) {
        const Vec2 offset = person->Position() - desk->GetNode().Position();
        EXPECT_FALSE(Rect::Around({}, {1.1f, 0.7f}).Contains(offset))
            << person->name << " on table " << desk->index;
      }
    }
  }

  static void ExpectEverythingFree() {
    // True means that the seat is free, the opposite sense of `isUse` below.
    for (int seat = 0; seat < 12; ++seat) EXPECT_TRUE(DeskControl::Instance().GetSeatState(seat)) << seat;
    for (const auto& seat : Manager().GetDic_seatinfo()) EXPECT_FALSE(seat.isUse);
    for (const LineUpType type : {LineUpType::WaitLine, LineUpType::DropAreaLine, LineUpType::CheckOutLine}) {
      EXPECT_EQ(K_LineUpMgr::GetLineUp(type, 0)->NowLineUpNumber, 0);
    }
    for (const WaiterControl* waiter : WaiterManager::Instance().waiterControl) {
      EXPECT_LT(Distance(waiter->GetNode().Position(), waiter->sPawnPos->Position()), 0.01f);
    }
    EXPECT_EQ(CookingMgr::Instance().DishPoint(), nullptr);
    EXPECT_EQ(Economy().Data().EnterClient, 0);
    EXPECT_TRUE(Spawner().allPeople.empty());
    EXPECT_EQ(TalkBoxManger::Instance().CanShowBox(), true);
  }

  /// Rounds are two minutes long. The first half fills the pools.
  void Soak(int rounds) {
    OpenRestaurant();
    ExpandRestaurant();
    // The order matters: the first run lets the pools grow to what such rounds need, so growth in
    // the second beyond the slack means that nodes are not being reused.
    const int warmNodes = RunRounds(rounds / 2);
    const int nodes = RunRounds(rounds / 2);
    ExpectEverythingFree();
    // Shows that customers were really served, as an idle hall would pass the other checks.
    // Soak(4) needs more than 60 meals from at most 160 calls.
    EXPECT_GT(Economy().Data().CheckPeoples, rounds * 15);
    EXPECT_LE(nodes, warmNodes + kPoolSlack);
    RecordProperty("nodes",
                   fmt::format("{} then {}, {} meals", warmNodes, nodes, Economy().Data().CheckPeoples));
  }

  /// A busier moment than any before may still add a customer or two, with their bubbles, to the pools.
  static constexpr int kPoolSlack = 60;
};

TEST_F(SoakTest, EightBusyMinutesLeaveNobodyStuck) { Soak(4); }

// Run with --gtest_also_run_disabled_tests.
TEST_F(SoakTest, DISABLED_TwoBusyHoursLeaveNobodyStuck) { Soak(60); }

using CrowdTest = PeopleTest;

// Diners of the third variant stay at their tables, so every seat and the whole door line can be full at
// once.
TEST_F(CrowdTest, AFullHallAndAFullLineAreDrawnInFortyCalls) {
  game.options.settings.variant = 3;
  OpenRestaurant();
  ExpandRestaurant();
  // Calls every second, not every third as the soak does, so that the line fills up behind the
  // seats.
  for (int second = 0; second < 120; ++second) {
    if (Spawner().IsCanEnterLinUp()) Spawner().GetCustomer();
    game.Wait(1);
  }
  for (int seat = 0; seat < 12; ++seat) EXPECT_FALSE(DeskControl::Instance().GetSeatState(seat)) << seat;
  EXPECT_FALSE(Spawner().IsCanEnterLinUp());
  while (Sprites().Pages().WarmUpStep()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Asked for only after the loop above has run out of warm-up steps, so that pages still being
  // prepared do not affect the count.
  const std::optional<Json> stats = Json::Parse(Run("stats 3"));
  ASSERT_TRUE(stats);
  const std::int64_t drawCalls = stats->Find("draw_calls_max")->AsInteger();
  EXPECT_LE(drawCalls, 40);
  RecordProperty("draw calls", static_cast<int>(drawCalls));
}

}  // namespace
}  // namespace simmer
