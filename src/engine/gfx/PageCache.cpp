#include "engine/gfx/PageCache.h"

#include "engine/gfx/TexturePage.h"

namespace simmer {
namespace {

/// A page takes twice its size while it is decoded, so only two are under way at a time: a third raised the
/// peak by a megabyte or two and sped up no first opening.
constexpr int kUnderWay = 2;

}  // namespace

void PageCache::Prepare(std::span<const Page> shown) {
  std::vector<Page> missing;
  std::ranges::remove_copy_if(shown, std::back_inserter(missing), &TexturePage::IsLoaded);
  // Pages that come in make room for themselves first: a screen that brings many keeps fewer of the last.
  int coming = 0;
  for (const Page& page : missing) coming += page->slot.width * page->slot.height;
  ReleaseIdle(shown, kIdlePixels - coming);
  waited_ = 0;
  if (covered_) {
    LoadWhenRead(missing);
    // Changes to what is in place go in at once: the cover itself may show them.
    for (const Page& page : shown) {
      if (page->IsLoaded()) page->Load();
    }
    return;
  }
  waited_ = static_cast<int>(missing.size());
  for (int next = 0; next < std::ssize(missing); ++next) {
    for (const Page& page : missing | std::views::drop(next) | std::views::take(kUnderWay)) page->Prefetch();
    missing[next]->Load();
  }
  for (const Page& page : shown) page->Load();
}

void PageCache::LoadWhenRead(std::span<const Page> missing) {
  // One at a time, so that a frame's work over all threads stays that of about one thread.
  for (const Page& page : missing) {
    if (!page->Prefetch()) return;
    page->Load();
  }
}

void PageCache::ReleaseIdle(std::span<const Page> shown, int room) {
  const auto isShown = [&](const Page& page) { return std::ranges::find(shown, page) != shown.end(); };
  int idlePixels = 0;
  for (const Page& idle : std::ranges::stable_partition(passing_, isShown)) {
    if (!idle->IsLoaded()) continue;
    idlePixels += idle->slot.width * idle->slot.height;
    if (idlePixels > room) idle->Release();
  }
}

bool PageCache::WarmUpStep() {
  const auto waiting = std::ranges::find_if_not(kept_, &TexturePage::IsLoaded);
  if (waiting == kept_.end()) return false;
  if ((*waiting)->Prefetch()) (*waiting)->Load();
  return true;
}

}  // namespace simmer
