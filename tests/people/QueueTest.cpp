#include "engine/scene/Camera.h"
#include "people/PeopleTest.h"

namespace simmer {
namespace {

using enum GamePeopleAIState;

struct Crowd {
  int variant;
  Vec2 screen;
};

void PrintTo(const Crowd& crowd, std::ostream* out) {
  *out << "variant " << crowd.variant << " on " << testing::PrintToString(crowd.screen);
}

// In the first variant diners come and go, and cross the hall all the time. In the second the player takes
// the orders, here all at once when every seat has one waiting, so that everyone goes for sauce together.
// Diners of the third stay on, so the hall fills and the door line with it.
class QueueTest : public PeopleTest, public testing::WithParamInterface<Crowd> {
 protected:
  // As drawn, around a table's centre.
  static constexpr Rect kTableTop{{-0.67f, -0.6f}, {0.67f, 0.41f}};
  static constexpr Rect kMat{{-1.16f, -0.84f}, {1.16f, 0.16f}};
  static constexpr int kTables = 6;
  static constexpr size_t kDoorLine = 6;
  static constexpr size_t kSeats = 12;
  static constexpr float kShoulders = 0.49f;  ///< Half a unit, less rounding.
  static constexpr int kPlentyOfFood = 100000;

  static bool IsQueued(State state) {
    return state == WaitArea_LineUp || state == WaitArea_Pause || state == Seasoning_LineUp ||
           state == Seasoning_Stay || state == CheckOutArea_LinUp || state == CheckOutArea_Stay;
  }
  /// As a tap on each dish would, in one frame. Whether it did.
  static bool TakeOrdersOnceAllWait() {
    std::vector<Action> orders;
    for (CharacterControl* walker : Spawner().mAllCharacter) {
      const TalkBox& bubble = walker->GetNode().Get<GamePeopleAI>().GetTalkBox();
      if (bubble.mClickLogic && bubble.dishObj->IsActiveSelf()) orders.push_back(bubble.mClickLogic);
    }
    if (orders.size() < kSeats) return false;
    for (const Action& order : orders) order();
    return true;
  }
  static Vec2 Feet(const GamePeopleAI& customer) { return customer.GetNode().Position(); }
  static std::string Describe(const GamePeopleAI& customer) {
    return fmt::format("{} in state {} at ({:.2f}, {:.2f})", customer.GetNode().name,
                       static_cast<int>(StateOf(customer)), Feet(customer).x, Feet(customer).y);
  }

  /// Only a diner's own table is within reach of their feet, and only its mat.
  static void ExpectOffTheTables(const GamePeopleAI& customer) {
    const int ownTable = StateOf(customer) >= EatTingArea_Enter ? customer.num / 2 : -1;
    for (int table = 0; table < kTables; ++table) {
      const Vec2 offset = Feet(customer) - Scenes().At(fmt::format("Desk{}", table + 1)).Position();
      EXPECT_FALSE(kTableTop.Contains(offset) || (table != ownTable && kMat.Contains(offset)))
          << Describe(customer) << " on table " << table + 1 << " or its mat";
    }
  }

  /// Those who stand in a line are a shoulder's width apart, and wholly on the screen.
  void ExpectApartAndInSight(const std::vector<const GamePeopleAI*>& standing) {
    const Camera& camera = Manager().GetMainGame_Camera()->Get<Camera>();
    for (size_t i = 0; i < standing.size(); ++i) {
      for (size_t j = i + 1; j < standing.size(); ++j) {
        EXPECT_GE(Distance(Feet(*standing[i]), Feet(*standing[j])), kShoulders)
            << Describe(*standing[i]) << " and " << Describe(*standing[j]);
      }
      for (const float side : {-kShoulders / 2, kShoulders / 2}) {
        const float x = camera.WorldToScreen(Feet(*standing[i]) + Vec2{side, 0}).x;
        EXPECT_TRUE(x >= 0 && x <= game.options.screen.x) << Describe(*standing[i]) << " off the screen";
      }
    }
  }
};

TEST_P(QueueTest, AFullDoorLineAndEveryWalkKeepOffTheTablesAndPeopleInLineStandApart) {
  game.options.settings.variant = GetParam().variant;
  game.options.screen = GetParam().screen;
  OpenRestaurant();
  ExpandRestaurant();
  Economy().AddFoodMax(kPlentyOfFood);
  Economy().AddFood(kPlentyOfFood);
  size_t longestDoorLine = 0;
  bool everyoneOrdered = GetParam().variant != 2;
  for (int step = 0; step < 900 && !HasFailure(); ++step) {
    if (Spawner().IsCanEnterLinUp()) Spawner().GetCustomer();
    game.Wait(0.1);
    if (!everyoneOrdered) everyoneOrdered = TakeOrdersOnceAllWait();
    std::vector<const GamePeopleAI*> standing;
    size_t atTheDoor = 0;
    for (const CharacterControl* walker : Spawner().mAllCharacter) {
      const auto& customer = walker->GetNode().Get<GamePeopleAI>();
      ExpectOffTheTables(customer);
      if (!IsQueued(StateOf(customer)) || walker->isWalk) continue;
      standing.push_back(&customer);
      atTheDoor += StateOf(customer) <= WaitArea_Pause;
    }
    ExpectApartAndInSight(standing);
    longestDoorLine = std::max(longestDoorLine, atTheDoor);
  }
  EXPECT_EQ(longestDoorLine, kDoorLine);
  EXPECT_TRUE(everyoneOrdered);
}

INSTANTIATE_TEST_SUITE_P(Variants, QueueTest,
                         testing::Values(Crowd{1, {750, 1334}}, Crowd{2, {1080, 2340}},
                                         Crowd{3, {1080, 2520}}),
                         [](const auto& crowd) { return fmt::format("Variant{}", crowd.param.variant); });

}  // namespace
}  // namespace simmer
