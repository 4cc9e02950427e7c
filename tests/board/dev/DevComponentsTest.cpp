/*
 * Runs the Missiles scene and checks two kinds of missile by place, state and sound as game time
 * passes, and two curve components by their sample points.
 */
#include "board/dev/DrawBezierAndB.h"
#include "board/dev/Missile3D.h"
#include "board/dev/Misslie2D.h"
#include "board/dev/Test_Bezier.h"
#include "support/GameTest.h"

namespace simmer {
namespace {

MATCHER_P2(IsAt, x, y, "") { return Distance(arg, Vec2(x, y)) < 0.1f; }

class DevComponents : public GameTest {
 protected:
  void SetUp() override { LaunchScene("Missiles"); }
};

TEST_F(DevComponents, TheFlatMissileSpeedsTowardsItsTargetUntilItsTimeIsUp) {
  Node& chaser = Scenes().At("Chaser");
  game.Wait(2);
  EXPECT_TRUE(chaser.Get<Misslie2D>().IsExplode);
  EXPECT_THAT(chaser.Position(), IsAt(0, 3.8f));

  // Sends the exploded missile off again.
  chaser.Get<Misslie2D>().ReInit();
  game.Wait(0.5);
  EXPECT_THAT(chaser.Position(), IsAt(0, 6.45f));
}

TEST_F(DevComponents, TheHomingMissileExplodesOnItsTargetAndAStrayOneAtTheEndOfItsLife) {
  // A Ref rather than a reference, as the hit first disables the missile and its node goes later,
  // after which the Ref tests false.
  const Ref<Missile3D> homing = Scenes().At("Homing").Get<Missile3D>();
  EXPECT_TRUE(game.audio.loops.contains("ray_sfx"));
  game.WaitUntil([&] { return !homing->IsEnabled(); }, "the hit", 7);
  EXPECT_LT(Distance(homing->GetNode().Position(), {0, 40}), 2.2f);
  EXPECT_TRUE(game.audio.loops.empty());

  game.Wait(3.1);
  EXPECT_FALSE(homing);
  EXPECT_FALSE(Scenes().Find("Stray"));
}

TEST_F(DevComponents, CurvesAreSampledOverTheirControlPoints) {
  auto& curve = Scenes().At("Curve").Get<DrawBezierAndB>();
  EXPECT_THAT(curve.points, testing::ElementsAre(IsAt(0, 0), IsAt(3, 4.5f), IsAt(6, 0)));
  curve.drawType = DrawBezierAndB::Type::BSpline;
  curve.Draw();
  // The numbers fit cubic curves over (0, 0), (0, 6), (6, 6) and (6, 0). The Bezier's middle is
  // 0.75 * 6 = 4.5 high. The B-spline starts at (4 * 6 + 6) / 6 = 5, is 46 * 6 / 48 = 5.75 high in
  // the middle, and does not touch its end points.
  EXPECT_THAT(curve.points, testing::ElementsAre(IsAt(1, 5), IsAt(3, 5.75f), IsAt(5, 5)));

  Scenes().At("D").SetPosition({14, 0});
  game.Frame();
  const auto& samples = Scenes().At("Curve").Get<Test_Bezier>().BezierPoints;
  ASSERT_EQ(samples.size(), 10u);
  // Sample 5 of 10 is t = 0.5. With the last point at x = 14, x is (3 * 0 + 3 * 6 + 14) / 8 = 4.
  EXPECT_THAT(samples[5], IsAt(4, 4.5f));
}

}  // namespace
}  // namespace simmer
