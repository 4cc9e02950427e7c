#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Places its active children by their sizes, left to right and top to bottom. Along an axis without a size
/// it hugs them; with one, `align` says where they gather. Children that fill it (a backdrop) or are tagged
/// "float" (a badge) are left alone.
class LayoutGroup : public Component {
 public:
  void Bind(Binder& binder) override;

  Vec2 gap;
  Insets padding;

 protected:
  explicit LayoutGroup(int columns) : columns_(columns) {}

  int columns_;

 private:
  void OnChildrenChanged() override;
  void Layout() override;
  std::vector<Node*> Items() const;

  /// Fractions from the bottom left.
  Vec2 align_{0.5f, 0.5f};
  bool hugsWidth_ = true;
  bool hugsHeight_ = true;
};

class Row : public LayoutGroup {
 public:
  Row() : LayoutGroup(std::numeric_limits<int>::max()) {}
};

class Column : public LayoutGroup {
 public:
  Column() : LayoutGroup(1) {}
};

class GridLayout : public LayoutGroup {
 public:
  GridLayout() : LayoutGroup(1) {}
  void Bind(Binder& binder) override;
};

}  // namespace simmer
