#include "engine/gfx/Batcher.h"

namespace simmer {
namespace {

int Cell(float position, float from, float to, int cells) {
  const float cell = (position - from) / (to - from) * cells;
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
  std::ranges::fill(topBatch_, 0);
  screen_ = screen;
}

Batch& Batcher::Place(const std::shared_ptr<TextureSheet>& sheet, Rect bounds) {
  const int left = Cell(bounds.min.x, screen_.min.x, screen_.max.x, kColumns);
  const int right = Cell(bounds.max.x, screen_.min.x, screen_.max.x, kColumns);
  const int bottom = Cell(bounds.min.y, screen_.min.y, screen_.max.y, kRows);
  const int top = Cell(bounds.max.y, screen_.min.y, screen_.max.y, kRows);
  const auto forEachCell = [&](auto visit) {
    for (int row = bottom; row <= top; ++row) {
      std::int16_t* cells = &topBatch_[row * kColumns];
      for (int column = left; column <= right; ++column) visit(cells[column]);
    }
  };

  std::int16_t beneath = 0;
  forEachCell([&](std::int16_t cell) { beneath = std::max(beneath, cell); });
  const size_t index = FindOrOpen(sheet, beneath);
  forEachCell([&](std::int16_t& cell) { cell = static_cast<std::int16_t>(index); });
  return batches_[index];
}

size_t Batcher::FindOrOpen(const std::shared_ptr<TextureSheet>& sheet, size_t earliest) {
  for (size_t index = earliest; index < used_; ++index) {
    if (batches_[index].sheet == sheet) return index;
  }
  if (used_ == batches_.size()) batches_.emplace_back();
  batches_[used_].sheet = sheet;
  return used_++;
}

}  // namespace simmer
