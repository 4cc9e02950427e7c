#pragma once

#include "engine/gfx/GraphicsDevice.h"

namespace simmer {

class TextureSheet;

/// A rectangle of a sheet, in pixels from its top left corner.
struct TextureSlot {
  /// All of a new sheet.
  static TextureSlot Alone(GraphicsDevice& device, int width, int height);
  /// In the sheet's texture coordinates.
  Rect Uv() const;

  std::shared_ptr<TextureSheet> sheet;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// Slots lie in columns of this many pixels, each at the least depth where it fits. A slot that may start at
/// any column packs tighter; one that starts only at a multiple of its own width in columns wastes less where
/// many slots are alike.
struct SheetPacking {
  int columnWidth = 128;
  bool anyColumn = false;
};

/// One texture, made on first use, with slots for pages. All that lies on one sheet can share a draw call.
class TextureSheet : public std::enable_shared_from_this<TextureSheet> {
 public:
  /// What every device supports.
  static constexpr int kWidest = 4096;

  /// Packs tighter than the default.
  static constexpr SheetPacking kFine{.columnWidth = 16, .anyColumn = true};

  explicit TextureSheet(GraphicsDevice& device, SheetPacking packing = {})
      : device_(device), packing_(packing), depths_(kWidest / packing.columnWidth) {}

  /// Grows the sheet by a slot. All slots must be reserved before anything on it is drawn.
  TextureSlot Reserve(int width, int height);
  Vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  Texture& Load();
  void Release() { texture_.reset(); }

 private:
  GraphicsDevice& device_;
  SheetPacking packing_;
  int width_ = 0;
  int height_ = 0;
  /// How far down each column is taken.
  std::vector<int> depths_;
  std::unique_ptr<Texture> texture_;
};

}  // namespace simmer
