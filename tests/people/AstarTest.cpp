/*
 * Checks the path search on a 5 by 5 grid, first directly and then through the demo's cubes. Both
 * tests wall off column 2 up to a given height, so that the only way across is known in advance.
 */
#include "people/astar/AstarDemo.h"
#include "support/GameTest.h"

namespace simmer {
namespace {

class AstarTest : public GameTest {
 protected:
  static AstarMgr& Search() { return AstarMgr::Instance(); }

  /// Clears the 5 x 5 grid, and walls off the lowest cells of its middle column.
  static void BuildWall(int height) {
    for (float x = 0; x < 5; ++x) {
      // Height 4 leaves (2, 4) as the one gap, and 5 closes the column. The grid must exist
      // already, since each node is written through.
      for (float y = 0; y < 5; ++y) Search().NodeAt({x, y})->type = x == 2 && y < height;
    }
  }
};

TEST_F(AstarTest, GoesRoundAWallOrFindsNoWay) {
  LaunchBare();
  Search().InitMapInfo(5, 5);
  BuildWall(4);
  const auto path = Search().FindPath({0.9f, 0}, {4, 0});
  EXPECT_EQ(path.front(), Search().NodeAt({0, 0}));
  EXPECT_THAT(path, testing::Contains(Search().NodeAt({2, 4})));
  EXPECT_EQ(path.back(), Search().NodeAt({4, 0}));

  // With the column closed there is no way to (4, 0). The other ends lie in the wall or off the
  // grid; -0.5 must not be rounded to column 0.
  BuildWall(5);
  for (const Vec2 end : {Vec2{4, 0}, Vec2{2, 0}, Vec2{5, 0}, Vec2{-0.5f, 0}})
    EXPECT_TRUE(Search().FindPath({0, 0}, end).empty());
}

TEST_F(AstarTest, TheDemoPaintsTheWayBetweenTwoPresses) {
  LaunchStage();
  Make(
      R"(<prefab name="view" at="-0.6 -5.4" scale="0.6"><include prefab="Prefabs/People/AstarDemo"/></prefab>)");
  game.Frame();
  BuildWall(4);
  const AstarDemo& demo = *Scenes().FindFirst<AstarDemo>();
  const auto colourOf = [&](const char* cube) { return demo.GetNode().Get<Image>(cube).color; };
  Run("tap 0_0");
  EXPECT_EQ(colourOf("0_0"), demo.yellow);
  Run("tap 4_0");
  EXPECT_EQ(colourOf("2_4"), demo.green);
  // A third press starts afresh and clears the old way.
  Run("tap 0_4");
  EXPECT_EQ(colourOf("2_4"), demo.nomal);
}

}  // namespace
}  // namespace simmer
