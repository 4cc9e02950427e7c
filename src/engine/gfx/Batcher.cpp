/*
 * Chooses a batch for each shape so that few are needed and overlapping shapes keep their order. A
 * grid over the screen remembers the last shape in each cell, and a new shape may go no earlier
 * than the latest batch found beneath it. `Clear` must begin each list, since it resets the grid
 * and sets the screen that it spans.
 */
#include "engine/gfx/Batcher.h"

namespace simmer {
namespace {

int Cell(float position, float from, float to, int cells) {
  const float cell = (position - from) / (to - from) * cells;
  // What lies beyond the screen counts in the nearest edge cell; a NaN fails the comparison and
  // goes to cell 0.
  return cell > 0 ? static_cast<int>(std::min(cell, cells - 1.f)) : 0;
}

}  // namespace

void Batcher::Clear(Rect screen) {
  for (Batch& batch : batches_) {
    batch.sheet.reset();
    batch.vertices.clear();
    batch.indices.clear();
  }
  used_ = 0;
  std::ranges::fill(topShape_, 0);
  shapeBatch_.assign(1, 0);
  screen_ = screen;
}

// The reference holds only until the next call, which may grow the vector of batches.
Batch& Batcher::Place(const std::shared_ptr<TextureSheet>& sheet, Rect bounds) {
  const int left = Cell(bounds.min.x, screen_.min.x, screen_.max.x, kColumns);
  const int right = Cell(bounds.max.x, screen_.min.x, screen_.max.x, kColumns);
  const int bottom = Cell(bounds.min.y, screen_.min.y, screen_.max.y, kRows);
  const int top = Cell(bounds.max.y, screen_.min.y, screen_.max.y, kRows);
  // Each cell is visited once: it names the new shape before the shape's batch is known.
  const auto shape = static_cast<std::int32_t>(shapeBatch_.size());
  std::int16_t beneath = 0;
  for (int row = bottom; row <= top; ++row) {
    std::int32_t* cells = &topShape_[row * kColumns];
    for (int column = left; column <= right; ++column) {
      beneath = std::max(beneath, shapeBatch_[cells[column]]);
      cells[column] = shape;
    }
  }
  // With sheet A in batch 0 and B in batch 1, another A shape over a B shape finds 1 beneath it
  // and opens batch 2; over empty screen it joins batch 0.
  const size_t index = FindOrOpen(sheet, beneath);
  shapeBatch_.push_back(static_cast<std::int16_t>(index));
  return batches_[index];
}

size_t Batcher::FindOrOpen(const std::shared_ptr<TextureSheet>& sheet, size_t earliest) {
  // The batch directly beneath is itself allowed, because triangles added later to a batch are
  // drawn later.
  for (size_t index = earliest; index < used_; ++index) {
    if (batches_[index].sheet == sheet) return index;
  }
  if (used_ == batches_.size()) batches_.emplace_back();
  batches_[used_].sheet = sheet;
  return used_++;
}

}  // namespace simmer
