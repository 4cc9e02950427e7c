/*
 * Searches a random grid best-first. FindPath repeatedly takes the open cell with the lowest f and
 * lets Discover open its free neighbours, then follows the father links back from the end. The
 * search state lives in the nodes and in open_ and found_, so a new search overwrites the previous
 * one.
 */
#include "people/astar/AstarMgr.h"

#include "engine/core/Log.h"

namespace simmer {
namespace {

constexpr int kBlockedPercent = 20;
constexpr float kDiagonalCost = 1.4f;
constexpr Vec2 kSteps[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

bool IsFree(const AstarNode* node) { return node && node->type == AstarNode::kFree; }

}  // namespace

void AstarMgr::InitMapInfo(int w, int h) {
  width_ = w;
  height_ = h;
  // This invalidates all node pointers handed out before, including those in a returned path.
  nodes_.clear();
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      nodes_.push_back(
          {x, y, Chance().Range(0, 100) < kBlockedPercent ? AstarNode::kBlocked : AstarNode::kFree});
    }
  }
}

AstarNode* AstarMgr::NodeAt(Vec2 cell) {
  if (cell.x < 0 || cell.y < 0 || cell.x >= width_ || cell.y >= height_) return nullptr;
  // The cells lie column by column, as InitMapInfo pushes them: with a height of 5, cell (2, 3) is
  // at 2 * 5 + 3 = 13.
  return &nodes_[static_cast<int>(cell.x) * height_ + static_cast<int>(cell.y)];
}

std::vector<const AstarNode*> AstarMgr::FindPath(Vec2 startPos, Vec2 endPos) {
  AstarNode* start = NodeAt(startPos);
  const AstarNode* end = NodeAt(endPos);
  if (!IsFree(start) || !IsFree(end)) return {};

  *start = {start->x, start->y};
  open_.clear();
  found_ = {start};
  for (const AstarNode* current = start; current != end;) {
    for (const Vec2 step : kSteps) Discover(*current, step, *end);
    if (open_.empty()) {
      Log("当前为死路");
      return {};
    }
    current = *std::ranges::min_element(open_, {}, &AstarNode::f);
    std::erase(open_, current);
  }

  std::vector<const AstarNode*> path;
  for (const AstarNode* node = end; node; node = node->father) path.push_back(node);
  std::ranges::reverse(path);
  return path;
}

void AstarMgr::Discover(const AstarNode& from, Vec2 step, const AstarNode& end) {
  AstarNode* node = NodeAt({from.x + step.x, from.y + step.y});
  // found_ covers open and finished cells alike, so a cell is opened once and the father links
  // cannot form a loop.
  if (!IsFree(node) || !found_.insert(node).second) return;
  node->father = &from;
  node->g = from.g + (step.x != 0 && step.y != 0 ? kDiagonalCost : 1);
  // Counts straight steps, so one diagonal step is estimated at 2 though it costs 1.4. The path
  // may therefore not be the cheapest.
  node->h = std::abs(end.x - node->x) + std::abs(end.y - node->y);
  node->f = node->g + node->h;
  open_.push_back(node);
}

}  // namespace simmer
