#pragma once

#include "foundation/Singlton.h"

namespace simmer {

struct AstarNode {
  static constexpr int kFree = 0;
  static constexpr int kBlocked = 1;

  int x = 0;
  int y = 0;
  int type = kFree;
  float f = 0;
  float g = 0;
  float h = 0;
  const AstarNode* father = nullptr;
};

/// The small grid search behind AstarDemo. It is quick rather than exact: a cell keeps the way by which it
/// was first found. People walk on the NavGraph instead.
class AstarMgr : public Singlton<AstarMgr> {
 public:
  /// Makes a new grid in which about a fifth of the cells are blocked.
  void InitMapInfo(int w, int h);
  /// The cells from start to end, both included; empty when there is no way.
  std::vector<const AstarNode*> FindPath(Vec2 startPos, Vec2 endPos);
  /// Null outside the grid.
  AstarNode* NodeAt(Vec2 cell);

 private:
  void Discover(const AstarNode& from, Vec2 step, const AstarNode& end);

  int width_ = 0;
  int height_ = 0;
  std::vector<AstarNode> nodes_;
  std::vector<const AstarNode*> open_;
  std::set<const AstarNode*> found_;
};

}  // namespace simmer
