#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace simmer {

class TextureSheet;

/// A corner in screen pixels, with sheet coordinates and a premultiplied colour.
struct Vertex {
  Vec2 position;
  Vec2 uv;
  std::uint8_t color[4];
};

/// The triangles of one draw call.
struct Batch {
  std::shared_ptr<TextureSheet> sheet;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

/// Sorts shapes into few batches: a shape joins the earliest batch of its sheet that nothing beneath it
/// follows.
class Batcher {
 public:
  Batcher() : topShape_(kColumns * kRows), shapeBatch_(1, 0) {}

  void Clear(Rect screen);
  /// The batch to which a shape within `bounds` must be added.
  Batch& Place(const std::shared_ptr<TextureSheet>& sheet, Rect bounds);
  std::span<const Batch> Batches() const { return {batches_.data(), used_}; }
  /// How many shapes have been placed since the list was cleared.
  int Shapes() const { return static_cast<int>(shapeBatch_.size()) - 1; }

 private:
  static constexpr int kColumns = 64;
  static constexpr int kRows = 112;

  size_t FindOrOpen(const std::shared_ptr<TextureSheet>& sheet, size_t earliest);

  /// Batches past `used_` keep their memory for the next frame.
  std::vector<Batch> batches_;
  size_t used_ = 0;
  /// For each cell of a coarse grid over the screen, the last shape that draws there; and for each shape, its
  /// batch. Shape 0 is the empty screen, beneath batch 0.
  std::vector<std::int32_t> topShape_;
  std::vector<std::int16_t> shapeBatch_;
  Rect screen_;
};

}  // namespace simmer
