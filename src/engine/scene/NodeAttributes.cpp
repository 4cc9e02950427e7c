/*
 * Turns the text attributes of an element into the state of its node. ApplyNodeAttributes does the
 * reading and leaves anchor, pivot, size, margin and position to ApplyRectangle. That reads anchor
 * and pivot through the Placement overload of ParseValue, which tries a point first and then a
 * list of words.
 */
#include "engine/scene/NodeAttributes.h"

#include "engine/input/PointerTarget.h"
#include "engine/scene/CanvasGroup.h"

namespace simmer {
namespace {

bool ApplyWord(std::string_view word, Rect& span) {
  if (word == "left" || word == "right") {
    // The comparison becomes 0 or 1, so "right" puts both ends at 1. An axis no word names keeps
    // its default: "top" alone gives (0.5, 1).
    span.min.x = span.max.x = word == "right";
  } else if (word == "bottom" || word == "top") {
    span.min.y = span.max.y = word == "top";
  } else if (word == "fill" || word == "fill-x" || word == "fill-y") {
    if (word != "fill-y") std::tie(span.min.x, span.max.x) = std::pair(0.f, 1.f);
    if (word != "fill-x") std::tie(span.min.y, span.max.y) = std::pair(0.f, 1.f);
  } else {
    return word == "center";
  }
  return true;
}

/// Along a filled axis the margins decide; along any other, `size`. `at` moves the result.
void ApplyRectangle(Attributes& attributes, Node& node) {
  const Rect anchors = attributes.ReadOr("anchor", Placement{}).span;
  const Vec2 pivot = attributes.ReadOr("pivot", Placement{}).span.min;
  const Vec2 size = attributes.ReadOr("size", Vec2{});
  Insets margins = attributes.ReadOr("margin", Insets{});
  // Margins are insets, so negative ones reach outwards from a point anchor. A size.x of 100 with
  // a pivot.x of 0.25 gives -25 on the left and -75 on the right, and replaces what "margin" said
  // for this axis.
  if (anchors.Size().x == 0)
    std::tie(margins.left, margins.right) = std::pair(-size.x * pivot.x, size.x * (pivot.x - 1));
  if (anchors.Size().y == 0)
    std::tie(margins.bottom, margins.top) = std::pair(-size.y * pivot.y, size.y * (pivot.y - 1));
  node.SetAnchors(anchors);
  node.SetPivot(pivot);
  node.SetMargins(margins);
  // Adds to the position that the anchors, pivot and margins have just produced, so it has to
  // follow them.
  node.SetAnchoredPosition(node.AnchoredPosition() + attributes.ReadOr("at", Vec2{}));
}

}  // namespace

bool ParseValue(std::string_view text, Placement& placement) {
  if (Vec2 point; ParseValue(text, point)) {
    placement.span = {point, point};
    return true;
  }
  // Later words win on the axis they touch: "fill left" ends as x 0 to 0 and y 0 to 1. When a word
  // is unknown, the words before it have already changed `placement`.
  return std::ranges::all_of(Words(text), [&](auto word) { return ApplyWord(word, placement.span); });
}

void ApplyNodeAttributes(Attributes& attributes, Node& node) {
  attributes.Read("name", node.name);
  attributes.Read("tag", node.tag);
  attributes.Read("layer", node.layer);
  attributes.Read("order", node.order);
  attributes.Read("depth", node.depth);
  attributes.Read("clip", node.clips);
  attributes.Take("keep");
  ApplyRectangle(attributes, node);
  node.SetScale(attributes.ReadOr("scale", Vec2{1, 1}));
  node.SetRotation(attributes.ReadOr("rotation", 0.f));
  if (attributes.ReadOr("pixels", false)) node.OpenPixelSpace();
  if (attributes.ReadOr("blocks", false)) node.GetOrAdd<PointerTarget>();
  if (float alpha = 1; attributes.Read("alpha", alpha)) node.Group().alpha = alpha;
}

}  // namespace simmer
