/*
 * Checks path finding over a 10 by 10 floor of quarter-unit cells, with rectangles as obstacles.
 * FloorWith builds the grid and scans it once; the paths it then returns are judged by their
 * corners, which leave out the starting point.
 */
#include <gtest/gtest.h>

#include "engine/nav/NavGrid.h"

namespace simmer {
namespace {

constexpr Rect kFloor{{0, 0}, {10, 10}};

NavGrid FloorWith(std::vector<Rect> obstacles) {
  NavGrid grid(kFloor, 0.25f);
  grid.Rescan(kFloor, obstacles);
  return grid;
}

TEST(NavGridTest, BendsRoundAWallAndGoesStraightOnceItIsRescannedAway) {
  const Rect wall{{4, 0}, {6, 8}};
  NavGrid grid = FloorWith({wall});
  Vec2 at{1, 1};
  const auto path = grid.FindPath(at, {9, 1});
  EXPECT_LE(path.size(), 4u);
  for (const Vec2 corner : path) {
    // Samples twenty points on each leg, because corners outside the wall could still be joined by
    // a line through it.
    for (float t = 0; t < 1; t += 0.05f) EXPECT_FALSE(wall.Contains(Lerp(at, corner, t)));
    at = corner;
  }
  EXPECT_EQ(at, (Vec2{9, 1}));

  grid.Rescan(wall, {});
  EXPECT_EQ(grid.FindPath({1, 1}, {9, 1}), (std::vector<Vec2>{{9, 1}}));
}

TEST(NavGridTest, EndsAtTheNearestReachableCell) {
  const NavGrid grid = FloorWith({{{4, 0}, {6, 10}}});
  // The wall spans the whole floor, so a target inside it, behind it or off the floor ends at its
  // near face.
  for (const Vec2 target : {Vec2{5.8f, 7}, Vec2{9, 7}, Vec2{30, 7}}) {
    EXPECT_LT(Distance(grid.FindPath({1, 1}, target).back(), {3.9f, 7}), 0.2f);
  }
}

TEST(NavGridTest, LeavesAnObstacleByItsNearestEdge) {
  const NavGrid grid = FloorWith({{{2, 2}, {8, 8}}});
  const auto path = grid.FindPath({2.3f, 5}, {9, 5});
  EXPECT_LT(path.front().x, 2);
  EXPECT_EQ(path.back(), (Vec2{9, 5}));
}

}  // namespace
}  // namespace simmer
