#include "engine/gfx/PageCache.h"

#include "engine/gfx/TexturePage.h"

namespace simmer {

void PageCache::Prepare(std::span<const Page> shown) {
  ReleaseIdle(shown);
  for (const Page& page : shown) page->Prefetch();
  for (const Page& page : shown) page->Load();
}

void PageCache::ReleaseIdle(std::span<const Page> shown) {
  const auto isShown = [&](const Page& page) { return std::ranges::find(shown, page) != shown.end(); };
  int idlePixels = 0;
  for (const Page& idle : std::ranges::stable_partition(passing_, isShown)) {
    if (!idle->IsLoaded()) continue;
    idlePixels += idle->slot.width * idle->slot.height;
    if (idlePixels > kIdlePixels) idle->Release();
  }
}

bool PageCache::WarmUpStep() {
  const auto waiting = std::ranges::find_if_not(kept_, &TexturePage::IsLoaded);
  if (waiting == kept_.end()) return false;
  if ((*waiting)->Prefetch()) (*waiting)->Load();
  return true;
}

}  // namespace simmer
