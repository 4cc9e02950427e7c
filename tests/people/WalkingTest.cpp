/*
 * Walks characters over a small floor and checks where they stop and which callbacks they fire.
 * The first tests send a single walker to points, blocked ones included; the rest put several into
 * a waiting line or a point queue and let the front leave. The callbacks append words to one
 * string, so a single comparison covers which of them ran, how often and in what order.
 */
#include "engine/nav/NavGraph.h"
#include "people/queues/K_LineUpMgr.h"
#include "people/queues/LineUpControl.h"
#include "people/queues/LineUpPlace.h"
#include "support/GameTest.h"

namespace simmer {
namespace {

class WalkingTest : public GameTest {
 protected:
  void SetUp() override {
    LaunchBare();
    // The walkable floor holds one solid table, one obstacle that stays inactive until a test
    // switches it on, and three slots in a row at x = 1, 2 and 3. The line and the simple queue
    // both use these nodes.
    Make(R"(<prefab name="Floor">
      <navgraph extent="10 10" cellSize="0.25"/>
      <node name="table" tag="Obstacle" at="0 3"><collider size="2 2"/></node>
      <node name="mask" tag="Obstacle" at="-3 -3" active="false" component="MaskBake"><collider size="1 1"/></node>
      <node component="WayPointInfo" MWayPointType="LineUpPoint" RegisterType="WaitLine">
        <node name="slots" component="RegisterLineUpInfo"><node at="1 0"/><node at="2 0"/><node at="3 0"/></node>
      </node>
      <node name="simpleQueue" component="LineUpControl" mLineUpPoints="table mask"/>
    </prefab>)");
    game.Frame();
  }

  // Each walker starts at the origin with a speed of 4, so it is 0.25 s from the first slot and
  // 0.75 s from the third.
  CharacterControl& Walker() {
    return Make(R"(<prefab name="walker" component="CharacterControl NavAgent" speed="4"/>)")
        .Get<CharacterControl>();
  }
  static Node* Slot(int index) { return &Scenes().At("slots").Child(index); }
  static Vec2 Where(const CharacterControl& walker) { return walker.GetNode().Position(); }

  std::string arrivals;
};

TEST_F(WalkingTest, OnlyTheLatestRequestCallsBackAndOnlyOnce) {
  CharacterControl& walker = Walker();
  // Without a target the callback runs although the next request follows at once, whereas the
  // request after it is replaced and stays silent.
  walker.GoToPoint(nullptr, [&] { arrivals += "nowhere "; });
  walker.GoToPoint(Slot(2), [&] { arrivals += "replaced "; });
  // Asks again from inside its own callback, for the spot just reached. The old callback must be
  // let go before it runs, or it would be lost or run twice.
  walker.GoToPoint(Slot(0), [&] {
    arrivals += "first ";
    walker.GoToPoint(Slot(0), [&] { arrivals += "again "; });
  });
  game.Wait(0.1);
  EXPECT_TRUE(walker.isWalk);
  game.Wait(2);
  // A request without a callback must not fire the previous one again.
  walker.GoToPoint(*Slot(1));
  game.Wait(2);
  EXPECT_EQ(arrivals, "nowhere first again ");
  EXPECT_FALSE(walker.isWalk);
  EXPECT_EQ(Where(walker), Slot(1)->Position());

  // A request for the spot where the walker stands is still underway for a frame, and then arrives.
  walker.GoToPoint(Slot(1), [&] { arrivals += "here "; });
  game.Frame();
  EXPECT_TRUE(walker.isWalk);
  EXPECT_EQ(arrivals, "nowhere first again ");
  game.Wait(1);
  EXPECT_EQ(arrivals, "nowhere first again here ");
}

TEST_F(WalkingTest, StopsBesideABlockedTargetAndLeavesAMaskedSeat) {
  CharacterControl& walker = Walker();
  walker.GoToPoint(&Scenes().At("table"), [&] { arrivals += "table "; });
  game.Wait(3);
  // The table reaches 1 from its centre, so the walker coming from below stops just outside its
  // edge at y = 2.
  EXPECT_NEAR(Distance(Where(walker), {0, 3}), 1.1f, 0.1f);

  Node& mask = Scenes().At("mask");
  // The obstacle appears only on arrival, so the walker ends up on blocked ground, as on a seat,
  // and must still find a way off it.
  walker.GoToPoint(&mask, [&] { mask.SetActive(true); });
  game.Wait(3);
  EXPECT_FALSE(NavGraph::Current()->Grid().IsWalkable(Where(walker)));
  walker.GoToPoint(Slot(0), [&] { arrivals += "out "; });
  game.Wait(3);
  EXPECT_EQ(arrivals, "table out ");
  EXPECT_EQ(Where(walker), Slot(0)->Position());
  mask.SetActive(false);
  EXPECT_TRUE(NavGraph::Current()->Grid().IsWalkable(mask.Position()));
}

TEST_F(WalkingTest, AFullLineTakesSomeoneAgainAndMovesUpAfterTwoQuickDepartures) {
  // The line takes six people although there are three slots: the seventh is refused, and those
  // beyond the third slot share the last one.
  K_LineUpMgr::UnLockNewLineUp(LineUpType::WaitLine, 0);
  std::array<LineUpPlace, 7> places;
  std::vector<CharacterControl*> walkers;
  for (int i = 0; i < 7; ++i) {
    places[i].Join(*walkers.emplace_back(&Walker()), LineUpType::WaitLine,
                   [this, i](bool joined, bool behind) {
                     if (!behind) arrivals += fmt::format("{}{} ", joined ? "head" : "refused", i);
                   });
  }
  game.Wait(2);
  EXPECT_EQ(Where(*walkers[5]), Slot(2)->Position());

  int line = 0;
  // Both leave before the line has moved up, so 2 becomes the head directly and 1 never reports as
  // head.
  places[0].Leave();
  places[1].Leave();
  // Unlocking a line that is already in use must not empty it or start it afresh.
  K_LineUpMgr::UnLockNewLineUp(LineUpType::WaitLine, 0);
  game.Wait(0.5);
  // The freed places open up only once the line has moved, not at the moment of leaving.
  EXPECT_FALSE(K_LineUpMgr::IsCanEnterLineUp(LineUpType::WaitLine, line));
  game.Wait(2);
  EXPECT_TRUE(K_LineUpMgr::IsCanEnterLineUp(LineUpType::WaitLine, line));
  EXPECT_EQ(arrivals, "refused6 head0 head2 ");
}

TEST_F(WalkingTest, SomeoneStillWalkingWhenTheLineMovesUpGoesOnToTheNewPlace) {
  K_LineUpMgr::UnLockNewLineUp(LineUpType::WaitLine, 0);
  std::array<LineUpPlace, 3> places;
  std::array<CharacterControl*, 3> walkers{};
  const auto join = [&](int i) {
    places[i].Join(*(walkers[i] = &Walker()), LineUpType::WaitLine, [this, i](bool, bool behind) {
      arrivals += fmt::format("{}{} ", behind ? "behind" : "head", i);
    });
  };
  join(0);
  join(1);
  game.Wait(2);
  // The last one has 0.75 s to walk, and the line moves up 0.6 s after the head leaves.
  join(2);
  places[0].Leave();
  game.Wait(2);
  EXPECT_EQ(Where(*walkers[1]), Slot(0)->Position());
  EXPECT_EQ(Where(*walkers[2]), Slot(1)->Position());
  // Walker 1 reports twice, once for each place it reached. Walker 2 was redirected on the way and
  // reports only the place where it ended up.
  EXPECT_EQ(arrivals, "head0 behind1 head1 behind2 ");
}

TEST_F(WalkingTest, ThePointQueueFillsItsPointsInOrder) {
  auto& queue = Scenes().At("simpleQueue").Get<LineUpControl>();
  // Replaces the points named in the prefab with two slots, one fewer than there are walkers.
  queue.mLineUpPoints = {Slot(0), Slot(1)};
  EXPECT_EQ(queue.RemoveLineUp(), nullptr);
  const std::array walkers{&Walker(), &Walker(), &Walker()};
  for (CharacterControl* walker : walkers) queue.AddLineUp(*walker);
  game.Wait(1);
  EXPECT_EQ(Where(*walkers[1]), Slot(1)->Position());
  // With no point left, the third walker stays at the origin until someone is removed.
  EXPECT_EQ(Where(*walkers[2]), Vec2{});

  EXPECT_EQ(queue.RemoveLineUp(), walkers[0]);
  game.Wait(1);
  EXPECT_EQ(Where(*walkers[1]), Slot(0)->Position());
  EXPECT_EQ(Where(*walkers[2]), Slot(1)->Position());
}

}  // namespace
}  // namespace simmer
