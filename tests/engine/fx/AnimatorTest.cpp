/*
 * Plays clips on a small node tree in fixed frames of a quarter second, which makes each pose
 * exact. A clip's values come on top of the rest pose that code gave a node: positions are added,
 * scales multiplied. Leaving a state or switching the node off has to bring that rest pose back.
 */
#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/fx/Animator.h"
#include "engine/scene/Stage.h"

namespace simmer {
namespace {

class AnimatorTest : public testing::Test {
 protected:
  // Offsets and a scale other than the neutral ones, so that a clip which overwrites the rest pose
  // instead of building on it shows up.
  AnimatorTest() {
    node.OpenPixelSpace();
    lid.SetAnchoredPosition({5, 20});
    node.SetScale(2);
    animator.SetClips(clips);
  }

  void Run(float seconds) {
    for (float time = 0; time < seconds; time += 0.25f) app.Frame(0.25f);
  }

  const ClipSet clips = ClipSet::Read(Blueprint::Parse(R"(
    <clips default="Idle">
      <clip name="Idle" loop="true"><position node="Lid" ease="Linear" keys="0: 0 0; 1: 0 100"/></clip>
      <clip name="Hit" next="Idle"><scale keys="0: 1; 0.5: 3 1 Linear"/></clip>
      <clip name="Open"><active node="Lid" keys="0: true; 0.5: false"/></clip>
    </clips>)",
                                                       "test"));
  // Members are built in the order they are declared, so the app exists before the node below asks
  // for the scene root.
  App app{{}, ContentFiles({})};
  Node& node = Scenes().Root().AddChild("Pot");
  Node& lid = node.AddChild("Lid");
  Animator& animator = node.Add<Animator>();
};

TEST_F(AnimatorTest, LoopsAroundARestPoseThatCodeMayMove) {
  Run(1.25f);
  // The one-second loop is at 0.25 in its second round: 25 on top of the rest height 20 gives 45.
  EXPECT_EQ(lid.AnchoredPosition(), (Vec2{5, 45}));
  lid.SetAnchoredPosition({-7, 0});
  Run(0.25f);
  // The moved rest pose counts from now on: halfway through the loop, 0 + 50.
  EXPECT_EQ(lid.AnchoredPosition(), (Vec2{-7, 50}));
  node.SetActive(false);
  EXPECT_EQ(lid.AnchoredPosition(), (Vec2{-7, 0}));
}

TEST_F(AnimatorTest, AnInterruptedStateLeavesNothingBehind) {
  Run(0.5f);
  // Each trigger restarts the clip. Halfway it doubles the width, 2 * 2 = 4; if the interrupted
  // pose were taken as the rest pose, the width would grow with every round.
  for (int i = 0; i < 3; ++i) {
    animator.SetTrigger("Hit");
    Run(0.25f);
    EXPECT_EQ(node.Scale(), (Vec2{4, 2}));
    EXPECT_EQ(lid.AnchoredPosition(), (Vec2{5, 20}));
  }
  // This reaches the clip's end at half a second, and its next state, Idle, takes over.
  Run(0.25f);
  EXPECT_EQ(animator.State(), "Idle");
  EXPECT_EQ(node.Scale(), (Vec2{2, 2}));
}

TEST_F(AnimatorTest, AScaleOnItsWayKnowsWhereItSettles) {
  EXPECT_EQ(lid.Settling(), 1);
  animator.Play("Hit");
  Run(0.25f);
  // The factor still to come, including that of the parent: the width is 4 now and ends at 6, so
  // 1.5.
  EXPECT_FLOAT_EQ(lid.Settling(), 1.5f) << "from 4 on its way to 6";
  lid.SetSqueeze(0.5f);
  // Letting go of the squeeze doubles the size again: 1.5 / 0.5 = 3.
  EXPECT_FLOAT_EQ(lid.Settling(), 3) << "press feedback lets go too";
  lid.SetSqueeze(1);
  node.SetScale(5);
  EXPECT_EQ(lid.Settling(), 1) << "a scale that code sets stays";
  Run(1);
  EXPECT_EQ(animator.State(), "Idle");
  EXPECT_EQ(lid.Settling(), 1);
}

TEST_F(AnimatorTest, HoldsTheLastPoseUntilItIsSwitchedOnAgain) {
  animator.Play("Open");
  Run(2);
  EXPECT_FALSE(lid.IsActive());
  // Switching off undoes the clip, so the lid is active again and the default state starts afresh.
  node.SetActive(false);
  node.SetActive(true);
  EXPECT_TRUE(lid.IsActive());
  EXPECT_EQ(animator.State(), "Idle");
}

TEST(ClipSet, FaultsNameTheirLine) {
  // In order: no colon after a time, an unknown easing, times that go backwards, an unknown track,
  // a next clip that does not exist, and a loop without any length.
  for (const char* clip :
       {R"(<clip name="A"><scale keys="0 1"/></clip>)", R"(<clip name="A"><scale keys="0: 1 Soft"/></clip>)",
        R"(<clip name="A"><scale keys="1: 1; 0: 2"/></clip>)", R"(<clip name="A"><size keys="0: 1"/></clip>)",
        R"(<clip name="A" next="B"/>)", R"(<clip name="A" loop="true"/>)"}) {
    const auto read = [&] {
      ClipSet::Read(Blueprint::Parse(fmt::format("<clips>\n{}</clips>", clip), "a.xml"));
    };
    EXPECT_THAT(read, testing::ThrowsMessage<EngineError>(testing::StartsWith("a.xml:2:"))) << clip;
  }
}

}  // namespace
}  // namespace simmer
