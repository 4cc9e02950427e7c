/*
 * Checks timers, coroutines, observables and tweens against the simulated clock that game.Wait
 * moves on. The fixture owns one node on which the work is started, a seen list to which callbacks
 * and routines add numbers, and a job through which a routine or listener can stop itself. A -1 in
 * seen would mean that a routine ran on past the point where it had to end.
 */
#include "engine/Widgets.h"
#include "support/GameTest.h"

namespace simmer {
namespace {

using testing::ElementsAre;

class Time : public GameTest {
 protected:
  void SetUp() override {
    LaunchBare();
    node = Scenes().Root().AddChild("node");
  }

  Routine Count(int upTo, float pause) {
    for (int i = 1; i <= upTo; ++i) {
      // Records before it waits, so the first number appears as soon as the routine is started.
      seen.push_back(i);
      co_await Seconds(pause);
    }
  }

  Routine CountTwiceThenStopItself() {
    co_await Count(2, 0.1f);
    // Stop does not cut the routine off on the spot; it runs to its next wait and is never resumed
    // from there.
    job.Stop();
    co_await NextFrame();
    seen.push_back(-1);
  }

  Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("burnt");
  }

  Routine CallThrow() {
    // The exception passes through this await, so the line after it must not run.
    co_await Throw();
    seen.push_back(-1);
  }

  Ref<Node> node;
  std::vector<int> seen;
  Job job;
};

// Ten seconds hold 20 ticks of 0.5 s and about 500 fixed steps, which makes a step 0.02 s.
TEST_F(Time, TimersKeepTheirPaceAndEndWithTheirOwner) {
  int ticks = 0, steps = 0;
  node->Every(0.5f, [&] { ++ticks; });
  node->EveryFixedStep([&] { ++steps; });
  game.Wait(10);
  EXPECT_EQ(ticks, 20);
  EXPECT_NEAR(steps, 500, 1);

  node->Destroy();
  EXPECT_TRUE(node) << "destruction waits for the end of the frame";
  game.Wait(1);
  EXPECT_FALSE(node);
  EXPECT_EQ(ticks, 20);
}

TEST_F(Time, StandsStillInTheBackground) {
  int steps = 0;
  node->EveryFixedStep([&] { ++steps; });
  const double before = RealTime();
  Run("pause\nwait 2\nresume");
  EXPECT_EQ(steps, 0);
  // Real time goes on for the two seconds in which no fixed step runs.
  EXPECT_NEAR(RealTime() - before, 2, 0.01);
}

TEST_F(Time, RoutineRunsToItsFirstWaitAtOnceAndCanStopItself) {
  job = node->StartRoutine(CountTwiceThenStopItself());
  EXPECT_THAT(seen, ElementsAre(1));
  game.Wait(1);
  EXPECT_THAT(seen, ElementsAre(1, 2));
  EXPECT_FALSE(job.IsRunning());
}

TEST_F(Time, ShortWaitsDoNotDrift) {
  node->StartRoutine(Count(1000, 0.02f));
  game.Wait(1);
  // One entry at the start and one after each of the 50 waits in a second. Waits rounded up to
  // whole frames would fall behind and give fewer.
  EXPECT_EQ(seen.size(), 51);
}

TEST_F(Time, ExceptionInANestedRoutineIsReportedAndEndsItsCaller) {
  job = node->StartRoutine(CallThrow());
  EXPECT_THAT([&] { game.Wait(0.1); }, testing::ThrowsMessage<std::runtime_error>("burnt"));
  EXPECT_FALSE(job.IsRunning());
  EXPECT_TRUE(seen.empty());
}

// Setting 2 makes the listener set 3 from within its own call; at 3 it stops itself and subscribes
// a successor. It still uses its captures after Stop, so the callback has to outlive its own
// subscription until it returns. The successor hears 3 as 30 and then 4 as 40.
TEST_F(Time, ObservableSurvivesWritesAndSubscriptionsDuringDelivery) {
  Observable<int> value(1);
  job = value.Subscribe(*node, [&](int v) {
    seen.push_back(v);
    if (v == 2) value.Set(3);
    if (v != 3) return;
    job.Stop();
    value.Subscribe(*node, [&](int late) { seen.push_back(10 * late); });
  });
  for (const int v : {1, 2, 4}) value.Set(v);
  EXPECT_THAT(seen, ElementsAre(1, 2, 3, 30, 40));
}

TEST_F(Time, SequenceReadsEachStartWhenItsTurnComesAndLoopsItsCalls) {
  Sequence(*node)
      .Append(tween::Move(*node, {2, 0}, 0.5f).Eased(Ease::Linear))
      .Append(tween::Move(*node, {2, 4}, 0.5f).Eased(Ease::Linear))
      .Join(tween::Scale(*node, 3, 0.25f))
      .Call([&] { seen.push_back(1); })
      .Loops(2)
      .OnComplete([&] { seen.push_back(2); });
  // A quarter second into the second move, its half-way point is (2, 2). A start read when the
  // sequence was built, at the origin, would give (1, 2). The joined scale, 0.25 s long, has just
  // ended.
  game.Wait(0.75);
  EXPECT_NEAR(Distance(node->Position(), {2, 2}), 0, 0.01);
  EXPECT_EQ(node->Scale().x, 3);
  game.Wait(2);
  // The call runs once in each of the two loops, the completion once after both.
  EXPECT_THAT(seen, ElementsAre(1, 1, 2));
  EXPECT_EQ(node->Position(), (Vec2{2, 4}));
}

TEST_F(Time, YoyoComesBackAndAStoppedTweenNeverCompletes) {
  tween::Rotate(*node, 90, 0.2f).Loops(2, Loop::Yoyo);
  game.Wait(0.5);
  // The way out and the way back count as one loop each, 0.4 s together.
  EXPECT_EQ(node->Rotation(), 0);

  tween::Path(*node, {{1, 1}, {2, 0}}, 1).OnComplete([&] { seen.push_back(1); });
  game.Wait(0.5);
  node->StopTweens();
  game.Wait(1);
  EXPECT_TRUE(seen.empty());
  // Stopping leaves the node where it was on the path, neither finished nor put back.
  EXPECT_THAT(node->Position().x, testing::AllOf(testing::Gt(1), testing::Lt(2)));
}

}  // namespace
}  // namespace simmer
