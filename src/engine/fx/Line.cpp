/*
 * Walks the points pair by pair and lays the sprite along each segment in a space whose unit is
 * one repeat of the picture. The distance covered, counted in repeats, is carried from segment to
 * segment, so the pattern runs on through the corners.
 */
#include "engine/fx/Line.h"

#include "engine/gfx/DrawList.h"

namespace simmer {

SIMMER_ELEMENT(Line, "line");

void Line::Draw(const DrawContext& context) {
  if (!sprite) return;
  const Vec2 repeat = sprite->size * (thickness > 0 ? thickness / sprite->size.y : 1) / kPixelsPerUnit;
  float start = offset;
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 along = (points[i] - points[i - 1]).Normalized();
    // Position x counts repeats from the pattern's zero, so the origin is set back by `start`
    // repeats: with a start of 0.25, x = 0.25 falls on the segment's first point.
    const Affine repeatsToWorld{along * repeat.x, Vec2{-along.y, along.x} * repeat.y,
                                points[i - 1] - along * (repeat.x * start)};
    const float end = start + Distance(points[i], points[i - 1]) / repeat.x;
    DrawStretch(context, context.worldToScreen * repeatsToWorld, start, end);
    start = end;
  }
}

void Line::DrawStretch(const DrawContext& context, const Affine& repeatsToScreen, float start,
                       float end) const {
  constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
  // One quad for each whole repeat, so that u stays within 0 to 1: from 0.25 to 2.5 the pieces are
  // 0.25 to 1, 1 to 2 and 2 to 2.5. Rounding down also holds for a negative start.
  for (float whole = std::floor(start); whole < end; ++whole) {
    const auto corner = [&](float x, float v) { return MeshVertex{{x, v - 0.5f}, {x - whole, v}}; };
    const float left = std::max(start, whole);
    const float right = std::min(end, whole + 1);
    const MeshVertex corners[] = {corner(left, 0), corner(right, 0), corner(right, 1), corner(left, 1)};
    context.list.AddMesh(*sprite, repeatsToScreen, corners, kQuad, {context.color, additive});
  }
}

}  // namespace simmer
