#include "engine/gfx/Assets.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Compositor.h"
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

  // In the world, from the feet: a figure's face, under the hair, and the whole figure.
  static constexpr Rect kFace{{-0.24f, 0.5f}, {0.24f, 0.96f}};
  static constexpr Rect kFigure{{-0.32f, 0}, {0.32f, 1.04f}};
  /// The gate's opening between its pillars, below its lintel, in the gate's pixels.
  static constexpr Rect kGateOpening{{-54, 0}, {54, 176}};
  /// The waiting area's 等位 board and its legs, in the pixels of its first picture, the only one with a
  /// sign.
  static constexpr Rect kSign{{-84, 0}, {-40, 72}};
  /// Speech bubbles and effects float above everyone.
  static constexpr int kAboveThePeople = 10;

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

  static const Node& FigureOf(const GamePeopleAI& customer) {
    for (const Rig* rig : customer.GetNode().GetAll<Rig>()) {
      if (rig->GetNode().IsActive()) return rig->GetNode();
    }
    return customer.GetNode();
  }

  /// Nothing of the hall is drawn over the face of anyone waiting at the door, but for the gate where its
  /// opening shows them, and none of them covers the waiting area's sign. How many were drawn, or nothing
  /// while the hall's camera draws nothing at all.
  static std::optional<size_t> ExpectSeenAtTheDoor(const std::vector<const GamePeopleAI*>& waiting) {
    size_t seen = 0;
    const Camera& camera = Manager().GetMainGame_Camera()->Get<Camera>();
    const Node& gate = Scenes().At("gate");
    const Node& waitingArea = Scenes().At("waiting_Area");
    const bool signShows = waitingArea.Get<Image>().GetSprite() == &Sprites().Get("GameScence/ddq/waiting_1");
    const Rect sign = waitingArea.ToWorld().Bounds(kSign);
    const std::vector<Compositor::Entry>& entries = App::Current().Get<Compositor>().Compose();
    if (std::ranges::none_of(entries, [&](const auto& entry) { return entry.camera == &camera; }))
      return std::nullopt;
    for (const GamePeopleAI* customer : waiting) {
      const Node& figure = FigureOf(*customer);
      const Affine fromFeet = Affine::Of(Feet(*customer));
      const Rect face = fromFeet.Bounds(kFace);
      if (signShows)
        EXPECT_FALSE(fromFeet.Bounds(kFigure).Overlaps(sign)) << Describe(*customer) << " covers the sign";
      const auto own = std::ranges::find_if(
          entries, [&](const auto& entry) { return entry.camera == &camera && entry.node == &figure; });
      if (own == entries.end()) {
        ADD_FAILURE() << Describe(*customer) << " is not drawn";
        continue;
      }
      ++seen;
      for (auto entry = std::next(own); entry != entries.end(); ++entry) {
        if (entry->camera != &camera || entry->order >= kAboveThePeople || entry->alpha == 0) continue;
        if (!entry->node->WorldRect().Overlaps(face)) continue;
        const Node& front = *entry->node;
        if (&front == &gate && gate.ToWorld().Bounds(kGateOpening).Intersection(face) == face) continue;
        // Only another of the line may stand before a face; passers-by move on.
        if (front.InAncestors<GamePeopleAI>() &&
            std::ranges::none_of(waiting, [&](const auto* other) { return &FigureOf(*other) == &front; }))
          continue;
        const Rect over = front.WorldRect();
        ADD_FAILURE() << Describe(*customer) << " is hidden behind " << front.name << " of "
                      << front.Parent()->name
                      << fmt::format(" at ({:.2f}, {:.2f})..({:.2f}, {:.2f})", over.min.x, over.min.y,
                                     over.max.x, over.max.y);
      }
    }
    return seen;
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

TEST_P(QueueTest, AFullDoorLineAndEveryWalkKeepOffTheTablesAndPeopleInLineStandApartInSight) {
  game.options.settings.variant = GetParam().variant;
  game.options.screen = GetParam().screen;
  OpenRestaurant();
  ExpandRestaurant();
  Economy().AddFoodMax(kPlentyOfFood);
  Economy().AddFood(kPlentyOfFood);
  size_t longestDoorLine = 0;
  std::optional<size_t> mostSeenAtTheDoor;
  bool everyoneOrdered = GetParam().variant != 2;
  for (int step = 0; step < 900 && !HasFailure(); ++step) {
    if (Spawner().IsCanEnterLinUp()) Spawner().GetCustomer();
    game.Wait(0.1);
    if (!everyoneOrdered) everyoneOrdered = TakeOrdersOnceAllWait();
    std::vector<const GamePeopleAI*> standing, atTheDoor;
    for (const CharacterControl* walker : Spawner().mAllCharacter) {
      const auto& customer = walker->GetNode().Get<GamePeopleAI>();
      ExpectOffTheTables(customer);
      if (!IsQueued(StateOf(customer)) || walker->isWalk) continue;
      standing.push_back(&customer);
      if (StateOf(customer) <= WaitArea_Pause) atTheDoor.push_back(&customer);
    }
    ExpectApartAndInSight(standing);
    if (const auto seen = ExpectSeenAtTheDoor(atTheDoor))
      mostSeenAtTheDoor = std::max(mostSeenAtTheDoor.value_or(0), *seen);
    longestDoorLine = std::max(longestDoorLine, atTheDoor.size());
  }
  EXPECT_EQ(longestDoorLine, kDoorLine);
  if (mostSeenAtTheDoor) EXPECT_EQ(*mostSeenAtTheDoor, kDoorLine) << "a full line was never drawn";
  EXPECT_TRUE(everyoneOrdered);
}

INSTANTIATE_TEST_SUITE_P(Variants, QueueTest,
                         testing::Values(Crowd{1, {750, 1334}}, Crowd{2, {1080, 2340}},
                                         Crowd{3, {1080, 2520}}),
                         [](const auto& crowd) { return fmt::format("Variant{}", crowd.param.variant); });

}  // namespace
}  // namespace simmer
