/*
 * Turns sprites, tiles, partial fills, meshes and shaded pieces into triangles, cut to the clip
 * and sorted into batches by sheet. Each shape passes through `Begin`, which rejects what cannot
 * be seen and otherwise stores the batch, the page's place on its sheet and whether cutting is
 * needed. The polygons that follow depend on that state until the next `Begin`. Texture
 * coordinates stay relative to the page until `AddPolygon` maps them to the sheet.
 */
#include "engine/gfx/DrawList.h"

#include <array>

#include "engine/gfx/TexturePage.h"

namespace simmer {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

/// The point that lies `fraction` of the way across a rectangle.
Vec2 Within(Rect rect, Vec2 fraction) { return rect.min + rect.Size() * fraction; }
Rect Within(Rect rect, Rect part) { return {Within(rect, part.min), Within(rect, part.max)}; }

// Rounds to the nearest step, so 0.5 becomes 128. Values above 1 give 255; negative ones and NaN
// give 0.
std::uint8_t Byte(float channel) { return channel > 0 ? std::min(channel, 1.f) * 255 + 0.5f : 0; }

/// With premultiplied alpha, light that hides nothing is simply added.
Vertex Painted(Paint paint) {
  const auto [r, g, b, a] = paint.color;
  // Red at half alpha is stored as 128, 0, 0, 128, or as 128, 0, 0, 0 when additive.
  return {.color = {Byte(r * a), Byte(g * a), Byte(b * a), Byte(paint.additive ? 0 : a)}};
}

Vertex Placed(Vertex vertex, Vec2 position, Vec2 uv) {
  vertex.position = position;
  vertex.uv = uv;
  return vertex;
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  Vertex mixed = Placed({}, Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t));
  // The bytes are already premultiplied, so they can be mixed directly; the division only brings
  // them back to the range that `Byte` expects.
  for (int i = 0; i < 4; ++i) mixed.color[i] = Byte(Lerp(a.color[i], b.color[i], t) / 255);
  return mixed;
}

/// A convex shape that can be cut down to a rectangle.
class Polygon {
 public:
  explicit Polygon(std::span<const Vertex> corners) {
    for (const Vertex& corner : corners) Add(corner);
  }

  // Each function gives the depth inside one edge, negative beyond it, and each cut works on what
  // the one before has left. The result is a view into this object, which must outlive it.
  std::span<const Vertex> CutTo(Rect rect) {
    KeepWhere([&](Vec2 p) { return p.x - rect.min.x; });
    KeepWhere([&](Vec2 p) { return rect.max.x - p.x; });
    KeepWhere([&](Vec2 p) { return p.y - rect.min.y; });
    KeepWhere([&](Vec2 p) { return rect.max.y - p.y; });
    return {corners_.data(), count_};
  }

 private:
  void Add(const Vertex& corner) {
    if (count_ < corners_.size()) corners_[count_++] = corner;
  }

  void KeepWhere(auto depth) {
    // `Add` overwrites `corners_` from the start, so the loop has to read a copy.
    const auto before = corners_;
    const size_t count = std::exchange(count_, 0);
    for (size_t i = 0; i < count; ++i) {
      const Vertex& from = before[i];
      const Vertex& to = before[(i + 1) % count];
      const float a = depth(from.position);
      const float b = depth(to.position);
      if (a >= 0) Add(from);
      // An edge that crosses the border gains a corner there: depths of 3 and -1 put it 3 / 4 of
      // the way along. The signs differ, so the divisor cannot be zero.
      if ((a >= 0) != (b >= 0)) Add(Between(from, to, a / (a - b)));
    }
  }

  /// Each of four cuts adds at most one corner to a quad.
  std::array<Vertex, 8> corners_{};
  size_t count_ = 0;
};

Vec2 Borders(Insets slice) { return {slice.left + slice.right, slice.top + slice.bottom}; }

/// The scale of a sliced sprite's borders at `size`: alike both ways, so that corners stay round. The caps of
/// a bar, which is sliced only across, follow its height.
float BorderScale(const Sprite& sprite, Vec2 size) {
  const Vec2 borders = Borders(sprite.slice);
  // A bar 20 high drawn 40 high wants scale 2. If its caps take 30 pixels together and the width
  // is only 50, the line below lowers that to 50 / 30, and the caps just meet.
  float scale = borders.y == 0 ? size.y / sprite.size.y : std::min(1.f, size.y / borders.y);
  if (borders.x > 0) scale = std::min(scale, size.x / borders.x);
  return scale;
}

/// How large the sprite's pixels become when it is drawn at `size`, along the axis that shows more of them.
float Stretch(const Sprite& sprite, Vec2 size) {
  if (sprite.IsSliced()) return BorderScale(sprite, size);
  return std::max(size.x / sprite.size.x, size.y / sprite.size.y);
}

/// Filtering blends two pixels each way, so beyond that it skips some, and thin lines break up.
const TextureSlot& SlotFor(const Sprite& sprite, const Affine& toScreen, float stretch) {
  constexpr float kMostShrinking = 2.1f;
  const float scale = stretch * std::max(toScreen.x.Length(), toScreen.y.Length());
  const TexturePage& page = *sprite.page;
  // At density and page scale 1, the half slot is chosen once a sprite pixel covers less than 1 /
  // 2.1, about 0.48, of a screen pixel.
  const bool small = sprite.density * page.Scale() > scale * kMostShrinking;
  return page.halfSlot && small ? *page.halfSlot : page.slot;
}

/// The four corners along the diagonal of a nine-slice.
std::array<Vec2, 4> SliceCorners(Rect rect, Insets slice, Vec2 scale) {
  return {rect.min, rect.min + Vec2{slice.left, slice.bottom} * scale,
          rect.max - Vec2{slice.right, slice.top} * scale, rect.max};
}

}  // namespace

void DrawList::Clear() {
  batcher_.Clear(viewport_);
  pages_.clear();
  clip_ = viewport_;
}

void DrawList::SetViewport(Rect viewport) {
  viewport_ = viewport;
  // The viewport must be set first, because `Clear` takes both the batcher's screen and the clip
  // from it.
  Clear();
}

void DrawList::Narrow(Rect area) {
  // Unlike `SetViewport` this clears nothing. `PixelScale` reads the viewport as well, so it
  // follows the narrowed width.
  viewport_ = area.Intersection(viewport_);
  clip_ = viewport_;
}

// Clips do not nest: each call replaces the clip before it, and no value restores the whole
// viewport.
void DrawList::SetClip(std::optional<Rect> clip) { clip_ = clip ? clip->Intersection(viewport_) : viewport_; }

bool DrawList::IsVisible(Rect screenBounds) const {
  // A clip without area shows nothing, so it is ruled out before the overlap is asked for.
  return clip_.min.x < clip_.max.x && clip_.min.y < clip_.max.y && clip_.Overlaps(screenBounds);
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& toScreen, Rect local, Paint paint) {
  const float scale = Stretch(sprite, local.Size());
  if (!Begin(sprite, toScreen, local, paint, scale)) return;
  if (!sprite.IsSliced()) return AddQuad(toScreen, local, sprite.uv, paint, paint);

  const auto at = SliceCorners(local, sprite.slice, {scale, scale});
  // The same corners as fractions of the sprite: the insets are in sprite pixels, so dividing by
  // its size places them in the picture, whatever scale the borders are drawn at.
  const auto part = SliceCorners(kWhole, sprite.slice, {1 / sprite.size.x, 1 / sprite.size.y});
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Leaves out patches without area. A bar without top and bottom borders loses two of its
      // rows here and is drawn with three patches.
      if (at[x].x >= at[x + 1].x || at[y].y >= at[y + 1].y) continue;
      AddPatch(sprite, toScreen, {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
               {{part[x].x, part[y].y}, {part[x + 1].x, part[y + 1].y}}, paint);
    }
  }
}

void DrawList::AddTiled(const Sprite& sprite, const Affine& toScreen, Rect local, Paint paint) {
  if (!Begin(sprite, toScreen, local, paint)) return;
  // Both loops step by this size, so it must be above zero on both axes.
  const Vec2 tile = sprite.size;
  for (float top = local.max.y; top > local.min.y; top -= tile.y) {
    for (float left = local.min.x; left < local.max.x; left += tile.x) {
      // The last column and row are cut, not squeezed: tiles 100 wide over 250 are shown 100, 100
      // and 50 wide, the last with only the left half of the picture. Rows keep the picture's top.
      const Rect shown = Rect{{left, top - tile.y}, {left + tile.x, top}}.Intersection(local);
      AddPatch(sprite, toScreen, shown, {{0, 1 - shown.Size().y / tile.y}, {shown.Size().x / tile.x, 1}},
               paint);
    }
  }
}

void DrawList::AddFilled(const Sprite& sprite, const Affine& toScreen, Rect local, Paint paint, FillMode mode,
                         float amount) {
  // Put this way round, the test turns away NaN as well as zero and less.
  if (!(amount > 0)) return;
  if (amount >= 1) return AddSprite(sprite, toScreen, local, paint);
  if (mode == FillMode::Radial) return AddPie(sprite, toScreen, local, paint, amount);

  const bool horizontal = mode == FillMode::Horizontal;
  // For a plain sprite the same part is taken from the rectangle and from the picture, so what is
  // shown keeps its size on the screen instead of being squeezed.
  const Rect part{{}, horizontal ? Vec2{amount, 1} : Vec2{1, amount}};
  Rect shown = Within(local, part);
  if (sprite.IsSliced()) {
    const Vec2 caps = Borders(sprite.slice) * BorderScale(sprite, local.Size());
    // The bar never gets shorter than its two caps: with 30 pixels of caps, a tenth of a bar 200
    // wide is drawn 30 wide instead of 20.
    AddSprite(sprite, toScreen, shown.Including(local.min + caps), paint);
  } else if (Begin(sprite, toScreen, shown, paint, Stretch(sprite, local.Size()))) {
    AddPatch(sprite, toScreen, shown, part, paint);
  }
}

void DrawList::AddPie(const Sprite& sprite, const Affine& toScreen, Rect local, Paint paint, float amount) {
  if (!Begin(sprite, toScreen, local, paint, Stretch(sprite, local.Size()))) return;
  // Offsets run from -1 to 1 around the middle, and one fraction places the corner both in the
  // rectangle and in the picture.
  const auto corner = [&](Vec2 offset) {
    const Vec2 fraction = (offset + Vec2{1, 1}) / 2;
    return Placed(Painted(paint), toScreen * Within(local, fraction), Within(sprite.uv, fraction));
  };
  const auto rim = [&](float turn) {
    // Turn 0 points straight up and a growing turn goes clockwise: 0.25 gives 0 degrees, to the
    // right.
    const Vec2 direction = Direction(90 - 360 * turn);
    // Dividing by the larger part pushes the direction out to the edge of the square, so 45
    // degrees lands exactly on its corner.
    return corner(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  // Eighths of a turn end at the corners and the middles of the sides, so no wedge cuts a corner
  // off. An amount of 0.3 gives two whole wedges and one from 0.25 to 0.3.
  constexpr float kWedge = 1.f / 8;
  for (float turn = 0; turn < amount; turn += kWedge) {
    AddPolygon(std::array{corner({}), rim(turn), rim(std::min(turn + kWedge, amount))});
  }
}

void DrawList::AddMesh(const Sprite& sprite, const Affine& toScreen, std::span<const MeshVertex> vertices,
                       std::span<const int> indices, Paint paint) {
  if (indices.empty()) return;
  // Bounds start at a real vertex, so a mesh with indices must have vertices too. They cover every
  // vertex, even one that no triangle uses.
  Rect local{vertices.front().position, vertices.front().position};
  for (const MeshVertex& vertex : vertices) local = local.Including(vertex.position);
  if (!Begin(sprite, toScreen, local, paint, Stretch(sprite, local.Size()))) return;

  const auto corner = [&](size_t index) {
    const MeshVertex& vertex = vertices[indices[index]];
    return Placed(Painted({vertex.color * paint.color, paint.additive}), toScreen * vertex.position,
                  Within(sprite.uv, vertex.uv));
  };
  // One or two indices left over at the end make no triangle and are ignored.
  for (size_t i = 0; i + 2 < indices.size(); i += 3)
    AddPolygon(std::array{corner(i), corner(i + 1), corner(i + 2)});
}

void DrawList::AddShaded(const std::shared_ptr<TexturePage>& page, std::span<const ShadedPiece> pieces) {
  if (pieces.empty()) return;
  Rect bounds = pieces.front().toScreen.Bounds(pieces.front().local);
  for (const ShadedPiece& piece : pieces) {
    const Rect pieceBounds = piece.toScreen.Bounds(piece.local);
    bounds = bounds.Including(pieceBounds.min).Including(pieceBounds.max);
  }
  // The joint bounds reserve the grid cells between the pieces too, and all the pieces go into the
  // batch chosen here.
  if (!Begin(page, page->slot, bounds)) return;
  for (const auto& [toScreen, local, uv, bottom, top] : pieces) {
    // Each piece is cut to the clip, or left out, as it would be on its own.
    const Rect shown = toScreen.Bounds(local);
    if (!IsVisible(shown)) continue;
    // `Begin` judged the joint bounds; deciding again for each piece spares those wholly inside
    // the clip the cutting.
    crossesClip_ = shown.Intersection(clip_) != shown;
    AddQuad(toScreen, local, uv, {bottom}, {top});
  }
}

bool DrawList::Begin(const Sprite& sprite, const Affine& toScreen, Rect local, Paint paint, float stretch) {
  // A fully transparent paint ends here, before it can take up grid cells or ask for its page.
  return paint.color.a > 0 && Begin(sprite.page, SlotFor(sprite, toScreen, stretch), toScreen.Bounds(local));
}

bool DrawList::Begin(const std::shared_ptr<TexturePage>& page, const TextureSlot& slot, Rect screenBounds) {
  if (!IsVisible(screenBounds)) return false;
  // Only the visible part is placed, so what the clip hides cannot force later shapes into later
  // batches.
  const Rect shown = screenBounds.Intersection(clip_);
  crossesClip_ = shown != screenBounds;
  // This pointer holds only until the next `Place`, so all polygons of a shape must be added
  // before another begins.
  batch_ = &batcher_.Place(slot.sheet, shown);
  pageUv_ = slot.Uv();
  page->Want(slot);
  if (std::ranges::find(pages_, page) == pages_.end()) pages_.push_back(page);
  return true;
}

void DrawList::AddPatch(const Sprite& sprite, const Affine& toScreen, Rect local, Rect part, Paint paint) {
  AddQuad(toScreen, local, Within(sprite.uv, part), paint, paint);
}

void DrawList::AddQuad(const Affine& toScreen, Rect local, Rect uv, Paint bottom, Paint top) {
  const Vertex low = Painted(bottom);
  const Vertex high = Painted(top);
  // The corners go round from the bottom left, as the cutting and the triangle fan both need
  // neighbours in order.
  AddPolygon(std::array{Placed(low, toScreen * local.min, uv.min),
                        Placed(low, toScreen * Vec2{local.max.x, local.min.y}, {uv.max.x, uv.min.y}),
                        Placed(high, toScreen * local.max, uv.max),
                        Placed(high, toScreen * Vec2{local.min.x, local.max.y}, {uv.min.x, uv.max.y})});
}

void DrawList::AddPolygon(std::span<const Vertex> corners) {
  // Declared out here because `corners` may become a view into it, which the loops below still
  // read.
  std::optional<Polygon> cut;
  if (crossesClip_) corners = cut.emplace(corners).CutTo(clip_);
  // Indices count from the start of the batch, which may already hold other shapes.
  const int first = static_cast<int>(batch_->vertices.size());
  for (const Vertex& corner : corners) {
    // Rounding may step off the sheet, which a device may refuse.
    const Vec2 uv = Within(pageUv_, corner.uv);
    batch_->vertices.emplace_back(corner).uv = {std::clamp(uv.x, 0.f, 1.f), std::clamp(uv.y, 0.f, 1.f)};
  }
  // A fan around the first corner: four corners give 0 1 2 and 0 2 3. If cutting leaves fewer than
  // three, no triangle is added.
  for (int i = 2; i < std::ssize(corners); ++i) {
    for (const int corner : {0, i - 1, i}) batch_->indices.push_back(first + corner);
  }
}

}  // namespace simmer
