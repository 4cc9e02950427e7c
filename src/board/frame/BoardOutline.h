#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace simmer {

/// The closed paths around the used cells of a board, as lists of corners.
class BoardOutline {
 public:
  using Path = std::vector<Vec2>;

  /// `used` holds the cells row by row from the top.
  BoardOutline(int width, std::vector<bool> used);

  /// The paths with the top left cell's centre at the origin. They run `reach` away from the cells' centres,
  /// which lie `pitch` apart. The first path passes the top-most used cell of the left-most column.
  std::vector<Path> Paths(Vec2 pitch, float reach) const;

  /// Which of the four corner pieces joins the edges from `corner` to `last` and to `next`.
  static std::string_view CornerSuffix(Vec2 last, Vec2 corner, Vec2 next);

 private:
  /// One side of a used cell; sides are numbered anticlockwise from the left.
  struct Side {
    int x;
    int y;
    int side;

    friend auto operator<=>(Side, Side) = default;
  };

  bool IsUsed(int x, int y) const;
  bool IsOpen(Side side) const;
  Side Following(Side side) const;

  int width_;
  int height_;
  std::vector<bool> used_;
};

}  // namespace simmer
