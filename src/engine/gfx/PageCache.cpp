#include "engine/gfx/PageCache.h"

#include "engine/gfx/TexturePage.h"

namespace simmer {

void PageCache::Add(std::shared_ptr<TexturePage> page, size_t pixels, bool kept) {
  if (kept) return kept_.push_back(std::move(page));
  passing_.push_back({std::move(page), pixels});
}

void PageCache::Prepare(std::span<const Batch> frame) {
  ReleaseIdle(frame);
  for (const Batch& batch : frame) batch.page->Prefetch();
  for (const Batch& batch : frame) batch.page->Load();
}

void PageCache::ReleaseIdle(std::span<const Batch> frame) {
  const auto isShown = [&](const Entry& entry) {
    return std::ranges::find(frame, entry.page, &Batch::page) != frame.end();
  };
  size_t idlePixels = 0;
  for (const Entry& idle : std::ranges::stable_partition(passing_, isShown)) {
    if (idle.page->IsLoaded() && (idlePixels += idle.pixels) > kIdlePixels) idle.page->Release();
  }
}

bool PageCache::WarmUpStep() {
  const auto waiting = std::ranges::find_if_not(kept_, &TexturePage::IsLoaded);
  if (waiting == kept_.end()) return false;
  if ((*waiting)->Prefetch()) (*waiting)->Load();
  return true;
}

}  // namespace simmer
