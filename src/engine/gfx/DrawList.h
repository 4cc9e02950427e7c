#pragma once

#include <optional>
#include <span>

#include "engine/gfx/Batcher.h"
#include "engine/gfx/Sprite.h"

namespace simmer {

struct TextureSlot;

struct Paint {
  Color color;
  bool additive = false;
};

/// From the left, from the bottom, or clockwise from the top.
enum class FillMode { Horizontal, Vertical, Radial };

/// A piece of a page, shaded from bottom to top.
struct ShadedPiece {
  Affine toScreen;
  Rect local;
  Rect uv;
  Color bottom;
  Color top;
};

struct MeshVertex {
  Vec2 position;
  /// From 0 to 1 within the sprite, y up.
  Vec2 uv;
  Color color;
};

/// One frame's shapes, back to front, in screen pixels from the bottom left. Clipping is done here, so only
/// a change of sheet can cost a draw call.
class DrawList {
 public:
  static constexpr Vec2 kReferenceSize{750, 1334};

  DrawList() { Clear(); }

  void Clear();
  /// Clears the list and sets the screen's rectangle, outside which nothing is drawn.
  void SetViewport(Rect viewport);
  Rect Viewport() const { return viewport_; }
  /// Keeps what has been added, and from now on draws only within `area`, which becomes the viewport.
  void Narrow(Rect area);
  /// Screen pixels to a reference pixel.
  float PixelScale() const { return viewport_.Size().x / kReferenceSize.x; }

  /// Cuts everything that is added from now on to a rectangle of the screen.
  void SetClip(std::optional<Rect> clip);
  bool IsVisible(Rect screenBounds) const;

  /// Stretches the sprite over `local`. A sliced sprite keeps its borders, shrunk if they do not fit.
  void AddSprite(const Sprite& sprite, const Affine& toScreen, Rect local, Paint paint);
  /// Repeats the sprite at its own size, from the top left.
  void AddTiled(const Sprite& sprite, const Affine& toScreen, Rect local, Paint paint);
  /// Shows `amount` (0 to 1) of the sprite. A sliced bar is shortened instead of cut, and keeps its caps.
  void AddFilled(const Sprite& sprite, const Affine& toScreen, Rect local, Paint paint, FillMode mode,
                 float amount);
  void AddMesh(const Sprite& sprite, const Affine& toScreen, std::span<const MeshVertex> vertices,
               std::span<const int> indices, Paint paint);
  /// Pieces of a page that lie close together, such as the glyphs of a line, go to the batcher as one shape:
  /// that costs it one look, and none of them can then come between two others.
  void AddShaded(const std::shared_ptr<TexturePage>& page, std::span<const ShadedPiece> pieces);

  std::span<const Batch> Batches() const { return batcher_.Batches(); }
  /// What must be loaded before the batches are drawn.
  std::span<const std::shared_ptr<TexturePage>> Pages() const { return pages_; }
  int DrawCalls() const { return static_cast<int>(Batches().size()); }
  int Shapes() const { return batcher_.Shapes(); }

 private:
  /// False when nothing within the bounds can be seen; otherwise polygons may follow.
  bool Begin(const std::shared_ptr<TexturePage>& page, const TextureSlot& slot, Rect screenBounds);
  /// The sprite's own pixels appear `stretch` times as large in `local`.
  bool Begin(const Sprite& sprite, const Affine& toScreen, Rect local, Paint paint, float stretch = 1);
  void AddPatch(const Sprite& sprite, const Affine& toScreen, Rect local, Rect part, Paint paint);
  void AddQuad(const Affine& toScreen, Rect local, Rect uv, Paint bottom, Paint top);
  void AddPie(const Sprite& sprite, const Affine& toScreen, Rect local, Paint paint, float amount);
  void AddPolygon(std::span<const Vertex> corners);

  Rect viewport_{{}, kReferenceSize};
  Rect clip_;
  Batcher batcher_;
  std::vector<std::shared_ptr<TexturePage>> pages_;
  /// Where the polygons that follow go, and where their page lies on its sheet.
  Batch* batch_ = nullptr;
  Rect pageUv_;
  bool crossesClip_ = false;
};

}  // namespace simmer
