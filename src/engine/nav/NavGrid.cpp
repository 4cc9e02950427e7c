/*
 * Finds a way over a grid of free and blocked cells. FindPath tries the straight line first, then
 * searches from cell to cell, and Straighten cuts the steps down to corners. Cells are numbered
 * row by row from area_.min, so cell / columns_ is the row and cell % columns_ the column.
 */
#include "engine/nav/NavGrid.h"

#include <limits>
#include <queue>

namespace simmer {
namespace {

constexpr float kUnreached = std::numeric_limits<float>::infinity();
/// Dear enough that a walker leaves an obstacle by its nearest edge.
constexpr float kBlockedStepFactor = 20;
constexpr float kSamplesPerCell = 4;

int CellsAcross(float length, float cellSize) {
  return std::max(1, static_cast<int>(std::lround(length / cellSize)));
}

}  // namespace

/// One A* search over the eight neighbours of each cell.
class NavGrid::Search {
 public:
  Search(const NavGrid& grid, int start, int goal)
      : grid_(grid), goal_(goal), nearest_(start), cells_(grid.blocked_.size()) {
    Reach(start, -1, 0);
    while (!open_.empty() && !ReachedGoal()) {
      const int cell = open_.top().second;
      open_.pop();
      // A cheaper way to a cell adds a second entry and leaves the dearer one in open_; `closed`
      // skips such leftovers.
      if (!std::exchange(cells_[cell].closed, true)) Expand(cell);
    }
  }

  // A blocked goal never counts as reached, so the search runs until open_ is empty and nearest_
  // is the free cell closest to the goal.
  bool ReachedGoal() const { return nearest_ == goal_ && !grid_.blocked_[goal_]; }

  /// The centres of the cells from the start to the goal, or to the free cell nearest to it.
  std::vector<Vec2> Steps() const {
    std::vector<Vec2> steps;
    for (int cell = nearest_; cell >= 0; cell = cells_[cell].previous) steps.push_back(grid_.Centre(cell));
    std::ranges::reverse(steps);
    return steps;
  }

 private:
  struct Visit {
    float cost = kUnreached;
    int previous = -1;
    bool closed = false;
  };
  using Candidate = std::pair<float, int>;

  // No step costs less than its length, so this straight line never overestimates, which is what
  // lets a closed cell keep its cost for good.
  float Remaining(int cell) const { return Distance(grid_.Centre(cell), grid_.Centre(goal_)); }

  void Reach(int cell, int previous, float cost) {
    if (cost >= cells_[cell].cost) return;
    cells_[cell].cost = cost;
    cells_[cell].previous = previous;
    open_.emplace(cost + Remaining(cell), cell);
  }

  void Expand(int cell) {
    const auto& blocked = grid_.blocked_;
    // The first free cell replaces a blocked start however far off it is; after that only a closer
    // one does.
    if (!blocked[cell] && (blocked[nearest_] || Remaining(cell) < Remaining(nearest_))) nearest_ = cell;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) TryStep(cell, dx, dy);
    }
  }

  void TryStep(int cell, int dx, int dy) {
    const int column = cell % grid_.columns_ + dx;
    const int row = cell / grid_.columns_ + dy;
    if (column < 0 || column >= grid_.columns_ || row < 0 || row >= grid_.rows_) return;
    const int next = row * grid_.columns_ + column;
    if (cells_[next].closed) return;

    const auto& blocked = grid_.blocked_;
    // For a diagonal these are the two cells it squeezes between. For a straight step they are
    // just `cell` and `next`. The bounds check above keeps both indices on the grid.
    const bool cutsCorner = blocked[cell + dx] || blocked[next - dx];
    // Blocked cells can be left or crossed only by a walker that began on one; from a free cell
    // there is no way in.
    if (!blocked[cell] && (blocked[next] || cutsCorner)) return;
    const float length = grid_.cellSize_ * (dx != 0 && dy != 0 ? std::numbers::sqrt2_v<float> : 1);
    Reach(next, cell, cells_[cell].cost + length * (blocked[cell] ? kBlockedStepFactor : 1));
  }

  const NavGrid& grid_;
  int goal_;
  int nearest_;
  std::vector<Visit> cells_;
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open_;
};

NavGrid::NavGrid(Rect area, float cellSize)
    : area_(area),
      cellSize_(cellSize),
      columns_(CellsAcross(area.Size().x, cellSize)),
      rows_(CellsAcross(area.Size().y, cellSize)),
      blocked_(columns_ * rows_) {}

void NavGrid::Rescan(Rect box, std::span<const Rect> obstacles) {
  for (int row = Row(box.min.y); row <= Row(box.max.y); ++row) {
    for (int column = Column(box.min.x); column <= Column(box.max.x); ++column) {
      const int cell = row * columns_ + column;
      const Vec2 centre = Centre(cell);
      blocked_[cell] =
          std::ranges::any_of(obstacles, [&](Rect obstacle) { return obstacle.Contains(centre); });
    }
  }
}

bool NavGrid::IsWalkable(Vec2 point) const { return area_.Contains(point) && !blocked_[CellAt(point)]; }

std::vector<Vec2> NavGrid::FindPath(Vec2 from, Vec2 to) const {
  // Fails too when either end is blocked or outside the area, which leaves those cases to the
  // search.
  if (IsClear(from, to)) return {to};
  const Search search(*this, CellAt(from), CellAt(to));
  std::vector<Vec2> steps = search.Steps();
  // A `to` outside the area was clamped to an edge cell, so that path ends at the cell's centre
  // instead.
  if (search.ReachedGoal() && area_.Contains(to)) steps.push_back(to);
  return Straighten(from, steps);
}

int NavGrid::Column(float x) const {
  return std::clamp(static_cast<int>((x - area_.min.x) / cellSize_), 0, columns_ - 1);
}

int NavGrid::Row(float y) const {
  return std::clamp(static_cast<int>((y - area_.min.y) / cellSize_), 0, rows_ - 1);
}

Vec2 NavGrid::Centre(int cell) const {
  const int row = cell / columns_;
  return area_.min + Vec2{cell % columns_ + 0.5f, row + 0.5f} * cellSize_;
}

bool NavGrid::IsClear(Vec2 from, Vec2 to) const {
  // Over a distance of 2 with cells of 0.5 this is 1 + 16 = 17, a point at least every quarter
  // cell. The 1 avoids a division by zero when both ends meet.
  const int samples = 1 + static_cast<int>(Distance(from, to) / cellSize_ * kSamplesPerCell);
  for (int i = 0; i <= samples; ++i) {
    if (!IsWalkable(Lerp(from, to, static_cast<float>(i) / samples))) return false;
  }
  return true;
}

// Keeps only the steps at which the way has to bend.
std::vector<Vec2> NavGrid::Straighten(Vec2 from, std::span<const Vec2> steps) const {
  std::vector<Vec2> corners;
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
    // From a blocked start nothing is clear, so the first free step becomes a corner and leads the
    // walker off.
    if (!IsWalkable(steps[i]) || IsClear(from, steps[i + 1])) continue;
    from = corners.emplace_back(steps[i]);
  }
  corners.push_back(steps.back());
  return corners;
}

}  // namespace simmer
