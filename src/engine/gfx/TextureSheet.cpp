/*
 * Packs slots into a sheet by how deep each of its columns is filled. Reserve() puts a slot where
 * it lies least deep and grows the sheet to hold it; Load() makes the texture once, at the size
 * reached by then. Each slot shares ownership of its sheet.
 */
#include "engine/gfx/TextureSheet.h"

#include "engine/core/Error.h"

namespace simmer {

TextureSlot TextureSlot::Alone(GraphicsDevice& device, int width, int height) {
  return std::make_shared<TextureSheet>(device)->Reserve(width, height);
}

// Divides by the sheet's present size, so a Reserve() that grows the sheet changes the result.
Rect TextureSlot::Uv() const {
  const auto [across, down] = sheet->Size();
  return {{x / across, y / down}, {(x + width) / across, (y + height) / down}};
}

TextureSlot TextureSheet::Reserve(int width, int height) {
  if (width < 1 || width > kWidest) throw EngineError("a page cannot be {} pixels wide", width);
  // Rounded up: 300 pixels take 3 columns of 128.
  const int columns = (width + packing_.columnWidth - 1) / packing_.columnWidth;
  const auto run = [&](int first) { return std::span(depths_).subspan(first, columns); };
  const auto depth = [&](int first) { return std::ranges::max(run(first)); };
  int best = 0;
  const int step = packing_.anyColumn ? 1 : columns;
  for (int first = step; first + columns <= std::ssize(depths_); first += step) {
    // On a tie the leftmost place stays.
    if (depth(first) < depth(best)) best = first;
  }

  const TextureSlot slot{shared_from_this(), best * packing_.columnWidth, depth(best), width, height};
  std::ranges::fill(run(best), slot.y + height);
  width_ = std::max(width_, slot.x + width);
  height_ = std::max(height_, slot.y + height);
  return slot;
}

Texture& TextureSheet::Load() {
  if (!texture_) texture_ = device_.CreateTexture(width_, height_);
  return *texture_;
}

}  // namespace simmer
