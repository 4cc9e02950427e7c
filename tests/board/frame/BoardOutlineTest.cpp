/*
 * Checks the paths traced round a board's used cells and the names given to their corners. PathsOf
 * reads a string of marks row by row, with '#' for a used cell, and returns the paths that the
 * tests compare.
 */
#include <gmock/gmock.h>

#include "board/frame/BoardOutline.h"

namespace simmer {
namespace {

using testing::ElementsAre;

// Cells lie 8 apart and the paths run 5 from their centres, so that every corner is a whole number.
std::vector<BoardOutline::Path> PathsOf(int width, std::string_view cells) {
  std::vector<bool> used;
  for (char cell : cells) used.push_back(cell == '#');
  return BoardOutline(width, used).Paths({8, 8}, 5);
}

TEST(BoardOutline, FollowsANotchWithSquareCorners) {
  const auto paths = PathsOf(2, "#.##");
  ASSERT_EQ(paths.size(), 1u);
  // The lower right cell is centred on (8, -8), so its edges lie at x 13 and at y -13 and -3.
  EXPECT_THAT(paths[0],
              ElementsAre(Vec2{-5, -13}, Vec2{13, -13}, Vec2{13, -3}, Vec2{5, -3}, Vec2{5, 5}, Vec2{-5, 5}));
}

TEST(BoardOutline, HolesAndIslandsArePathsAfterTheFirst) {
  const auto ring = PathsOf(3, "####.####");
  ASSERT_EQ(ring.size(), 2u);
  EXPECT_THAT(ring[0], testing::Contains(Vec2{-5, 5}));
  // The hole runs from 5 to 11 because the cells on either side of it reach 5 from centres 16
  // apart.
  EXPECT_THAT(ring[1], testing::UnorderedElementsAre(Vec2{5, -5}, Vec2{11, -5}, Vec2{11, -11}, Vec2{5, -11}));
  EXPECT_EQ(PathsOf(3, "#.#").size(), 2u);
  EXPECT_EQ(PathsOf(2, "#..#").size(), 2u);
  EXPECT_TRUE(PathsOf(2, "....").empty());
}

TEST(BoardOutline, NamesACornerByTheWayItsEdgesLeaveIt) {
  // An arm to the right makes a "left" corner and an arm to the left a "right" one; 1 means that
  // the other arm goes down, 2 that it goes up. The arms' lengths don't matter.
  EXPECT_EQ(BoardOutline::CornerSuffix({1, 0}, {}, {0, -3}), "left1");
  EXPECT_EQ(BoardOutline::CornerSuffix({0, 2}, {}, {1, 0}), "left2");
  EXPECT_EQ(BoardOutline::CornerSuffix({0, -1}, {}, {-4, 0}), "right1");
  EXPECT_EQ(BoardOutline::CornerSuffix({-1, 0}, {}, {0, 1}), "right2");
}

}  // namespace
}  // namespace simmer
