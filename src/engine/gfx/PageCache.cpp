#include "engine/gfx/PageCache.h"

#include "engine/gfx/TexturePage.h"

namespace simmer {
namespace {

/// A page takes twice its size while it is decoded, so only two are under way at a time: a third raised the
/// peak by a megabyte or two and sped up no first opening.
constexpr int kUnderWay = 2;
/// How long pages that came for something held back are kept after it is shown, while its pop-in begins.
constexpr size_t kComingFrames = 6;

}  // namespace

void PageCache::Prepare(std::span<const Page> shown, std::span<const Page> coming) {
  std::vector<Page> missing;
  std::ranges::remove_copy_if(shown, std::back_inserter(missing), &TexturePage::IsLoaded);
  std::vector<Page> later;
  for (const Page& page : coming) {
    if (!page->IsLoaded() && std::ranges::find(missing, page) == missing.end() &&
        std::ranges::find(later, page) == later.end())
      later.push_back(page);
  }
  // Pages that come in make room for themselves first: a screen that brings many keeps fewer of the last.
  int arriving = 0;
  for (const Page& page : missing) arriving += page->slot.width * page->slot.height;
  for (const Page& page : later) arriving += page->slot.width * page->slot.height;
  // What came for the last few frames is kept too: what it came for may begin to show only now.
  lastComing_.emplace_front(coming.begin(), coming.end());
  if (lastComing_.size() > kComingFrames) lastComing_.pop_back();
  std::vector<Page> inUse(shown.begin(), shown.end());
  for (const std::vector<Page>& came : lastComing_) inUse.insert(inUse.end(), came.begin(), came.end());
  ReleaseIdle(inUse, kIdlePixels - arriving);
  waited_ = 0;
  unread_ = 0;
  if (covered_) {
    missing.insert(missing.end(), later.begin(), later.end());
    LoadWhenRead(missing);
    unread_ = static_cast<int>(std::ranges::count_if(missing, std::not_fn(&TexturePage::IsLoaded)));
    // Changes to what is in place go in at once: the cover itself may show them.
    for (const Page& page : shown) {
      if (page->IsLoaded()) page->Load();
    }
    return;
  }
  LoadNow(missing);
  LoadWhenRead(later);
  for (const Page& page : shown) page->Load();
}

bool PageCache::Reads(const Page& page) const {
  return std::ranges::find(passing_, page) != passing_.end() || std::ranges::find(kept_, page) != kept_.end();
}

void PageCache::LoadNow(std::span<const Page> pages) {
  std::vector<Page> missing;
  std::ranges::remove_copy_if(pages, std::back_inserter(missing), &TexturePage::IsLoaded);
  waited_ += static_cast<int>(std::ranges::count_if(missing, [&](const Page& page) { return Reads(page); }));
  for (int next = 0; next < std::ssize(missing); ++next) {
    for (const Page& page : missing | std::views::drop(next) | std::views::take(kUnderWay)) page->Prefetch();
    missing[next]->Load();
  }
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
