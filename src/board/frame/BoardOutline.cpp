/*
 * Traces the border between used and unused cells. Paths gathers the open sides, those of a used
 * cell with no used cell beyond, then walks from one to the next through Following and erases them
 * until none is left. Each walk closes on itself, so separate regions and holes get paths of their
 * own.
 */
#include "board/frame/BoardOutline.h"

#include <array>
#include <set>

namespace simmer {
namespace {

constexpr int kSides = 4;

struct Step {
  int x;
  int y;
};

// Towards the neighbour behind the left, lower, right and upper side; rows count downwards.
constexpr std::array<Step, kSides> kOutwards{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};

// Turns y over, because rows count downwards while positions grow upwards.
Vec2 Normal(int side) { return Vec2(kOutwards[side].x, -kOutwards[side].y); }

}  // namespace

BoardOutline::BoardOutline(int width, std::vector<bool> used)
    : width_(width), height_(static_cast<int>(used.size()) / width), used_(std::move(used)) {}

std::vector<BoardOutline::Path> BoardOutline::Paths(Vec2 pitch, float reach) const {
  std::set<Side> open;
  for (int x = 0; x < width_; ++x)
    for (int y = 0; y < height_; ++y)
      for (int side = 0; side < kSides; ++side)
        if (IsOpen({x, y, side})) open.insert({x, y, side});

  const auto middle = [&](Side s) { return Vec2(s.x, -s.y) * pitch + Normal(s.side) * reach; };
  std::vector<Path> paths;
  while (!open.empty()) {
    Path& path = paths.emplace_back();
    // The set is ordered by x, then y, then side, which fixes where the first walk begins. Back at
    // its start, erase finds nothing and returns 0, which ends the walk.
    for (Side side = *open.begin(); open.erase(side); side = Following(side)) {
      const Side next = Following(side);
      if (next.side == side.side) continue;
      const bool upright = side.side % 2 == 0;
      // An upright side gives the corner's x and a level one its y. For a lone cell at the origin
      // and a reach of 0.44, the turn from left to lower side yields (-0.44, -0.44).
      path.push_back({middle(upright ? side : next).x, middle(upright ? next : side).y});
    }
  }
  return paths;
}

std::string_view BoardOutline::CornerSuffix(Vec2 last, Vec2 corner, Vec2 next) {
  // The sum points to the inside of the bend: with one arm going up and one going right, both
  // parts are positive and the answer is "left2".
  const Vec2 arms = (last - corner) + (next - corner);
  if (arms.x > 0) return arms.y < 0 ? "left1" : "left2";
  return arms.y < 0 ? "right1" : "right2";
}

bool BoardOutline::IsUsed(int x, int y) const {
  return x >= 0 && x < width_ && y >= 0 && y < height_ && used_[x + y * width_];
}

bool BoardOutline::IsOpen(Side side) const {
  const Step out = kOutwards[side.side];
  return IsUsed(side.x, side.y) && !IsUsed(side.x + out.x, side.y + out.y);
}

// Walks on with the used cells to the left: round this cell, straight ahead, or into a notch.
BoardOutline::Side BoardOutline::Following(Side side) const {
  const Side round{side.x, side.y, (side.side + 1) % kSides};
  if (IsOpen(round)) return round;
  // The outward step of the next side is also the direction of travel: along a left side the walk
  // goes down.
  const Step ahead = kOutwards[round.side];
  const Side straight{side.x + ahead.x, side.y + ahead.y, side.side};
  if (IsOpen(straight)) return straight;
  const Step out = kOutwards[side.side];
  // Since both tests failed, the diagonal cell is used: from the left side of (1, 0) the walk
  // passes to the upper side of (0, 1).
  return {straight.x + out.x, straight.y + out.y, (side.side + kSides - 1) % kSides};
}

}  // namespace simmer
