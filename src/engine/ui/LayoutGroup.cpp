/*
 * Arranges children in a grid whose columns are as wide as their widest item and whose rows are as
 * high as their tallest. Rows and columns are the same grid with a different column limit. Bind
 * and changes to the children only request a layout; Layout then measures the items, sizes the
 * node and places them.
 */
#include "engine/ui/LayoutGroup.h"

#include <numeric>

#include "engine/scene/NodeAttributes.h"
#include "engine/scene/Stage.h"

namespace simmer {
namespace {

// Lengths 10, 20 and 30 with a gap of 5 give 70. Without the empty check, size() - 1 would wrap
// around to a huge count.
float Extent(const std::vector<float>& lengths, float gap) {
  return lengths.empty() ? 0 : std::accumulate(lengths.begin(), lengths.end(), gap * (lengths.size() - 1));
}

}  // namespace

SIMMER_ELEMENT(Row, "row");
SIMMER_ELEMENT(Column, "column");
SIMMER_ELEMENT(GridLayout, "grid");

void LayoutGroup::Bind(Binder& binder) {
  binder("gap", gap);
  binder("padding", padding);
  align_ = binder.attributes.ReadOr("align", Placement{}).span.min;
  Node& node = GetNode();
  // Must be settled here, because Layout gives a hugging node a size and the test would then fail.
  hugsWidth_ = node.Size().x == 0 && node.Anchors().Size().x == 0;
  hugsHeight_ = node.Size().y == 0 && node.Anchors().Size().y == 0;
  node.OpenPixelSpace();
  OnChildrenChanged();
}

void GridLayout::Bind(Binder& binder) {
  LayoutGroup::Bind(binder);
  binder("columns", columns_);
  if (columns_ < 1) binder.attributes.element.Fail("a grid needs a column");
}

void LayoutGroup::OnChildrenChanged() { Scenes().RequestLayout(*this); }

std::vector<Node*> LayoutGroup::Items() const {
  std::vector<Node*> items = GetNode().Children();
  std::erase_if(items, [](const Node* child) {
    return !child->IsActiveSelf() || child->tag == "float" || child->Anchors().Size() == Vec2{1, 1};
  });
  return items;
}

void LayoutGroup::Layout() {
  const std::vector<Node*> items = Items();
  // A row's huge limit shrinks to the number of items. With no items one column remains, so the
  // divisions below never divide by zero.
  const size_t columns = std::clamp<size_t>(items.size(), 1, columns_);
  std::vector<float> widths(columns), heights((items.size() + columns - 1) / columns);
  for (size_t i = 0; i < items.size(); ++i) {
    widths[i % columns] = std::max(widths[i % columns], items[i]->Size().x);
    heights[i / columns] = std::max(heights[i / columns], items[i]->Size().y);
  }

  Node& node = GetNode();
  const Vec2 extent{Extent(widths, gap.x), Extent(heights, gap.y)};
  const Vec2 padded = extent + Vec2{padding.left + padding.right, padding.top + padding.bottom};
  node.SetSize({hugsWidth_ ? padded.x : node.Size().x, hugsHeight_ ? padded.y : node.Size().y});
  // Reads the rect after SetSize. A node 200 wide with 140 of padded content and an align of 0.5
  // starts 30 further in; a hugged axis has nothing to spare.
  const Vec2 corner =
      node.LocalRect().min + Vec2{padding.left, padding.bottom} + (node.Size() - padded) * align_;

  // Starts one gap above the top, which the first row's step down takes off again.
  Vec2 cursor{corner.x, corner.y + extent.y + gap.y};
  for (size_t i = 0; i < items.size(); ++i) {
    const Vec2 cell{widths[i % columns], heights[i / columns]};
    if (i % columns == 0) cursor = {corner.x, cursor.y - gap.y - cell.y};
    const Vec2 size = items[i]->Size();
    items[i]->SetLocalPosition(cursor + (cell - size) * align_ + size * items[i]->Pivot());
    cursor.x += cell.x + gap.x;
  }
}

}  // namespace simmer
