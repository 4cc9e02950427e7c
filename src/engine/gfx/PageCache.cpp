#include "engine/gfx/PageCache.h"

#include <algorithm>

#include "engine/gfx/TexturePage.h"

namespace simmer {
namespace {

int Pixels(const PageCache::Page& page) { return page->slot.width * page->slot.height; }

std::vector<PageCache::Page> Missing(std::span<const PageCache::Page> pages) {
  std::vector<PageCache::Page> missing;
  for (const PageCache::Page& page : pages) {
    if (!page->IsLoaded() && std::ranges::find(missing, page) == missing.end()) missing.push_back(page);
  }
  return missing;
}

}  // namespace

void PageCache::Prepare(std::span<const Page> shown, std::span<const Page> ahead) {
  const std::vector<Page> missing = Missing(shown);
  std::vector<Page> later = covered_ ? missing : std::vector<Page>{};
  for (const Page& page : Missing(ahead)) {
    if (std::ranges::find(missing, page) == missing.end()) later.push_back(page);
  }
  // What was read ahead for something that no longer shows, and never showed, holds neither a reading place
  // nor memory.
  ForgetAllBut(missing, later);
  // Pages that come in make room for themselves first: a screen that brings many keeps fewer of the last.
  int arriving = 0;
  for (const Page& page : later) arriving += Pixels(page);
  for (const Page& page : covered_ ? std::span<const Page>{} : missing) arriving += Pixels(page);
  std::vector<Page> inUse(shown.begin(), shown.end());
  inUse.insert(inUse.end(), ahead.begin(), ahead.end());
  ReleaseIdle(inUse, kIdlePixels - arriving);
  waited_ = 0;
  unreadPixels_ = 0;
  const auto count = [&] {
    arrived_ = static_cast<int>(std::ranges::count_if(missing, &TexturePage::IsLoaded) +
                                std::ranges::count_if(later, &TexturePage::IsLoaded));
  };
  if (covered_) {
    LoadWhenRead(later);
    count();
    for (const Page& page : later) unreadPixels_ += page->IsLoaded() ? 0 : Pixels(page);
    // Changes to what is in place go in at once: the cover itself may show them.
    for (const Page& page : shown) {
      if (page->IsLoaded()) page->Load();
    }
    return;
  }
  LoadNow(missing);
  for (const Page& page : shown) page->Load();
  LoadWhenRead(later);
  count();
}

void PageCache::LoadNow(std::span<const Page> pages) {
  std::vector<Page> left = Missing(pages);
  waited_ += static_cast<int>(std::ssize(left));
  while (!left.empty()) {
    // What is read goes in first; else this thread reads one that no other has started on, while others
    // start on the rest; else it waits for the first.
    auto next = std::ranges::find_if(left, &TexturePage::IsRead);
    if (next == left.end()) next = std::ranges::find_if_not(left, &TexturePage::IsReading);
    const Page page = next == left.end() ? left.front() : *next;
    std::erase(left, page);
    Foresee(left, kUnderWay);
    page->Load();
  }
}

void PageCache::Foresee(std::span<const Page> pages, int most) {
  const auto underWay = [&] {
    return std::ranges::count_if(passing_, [](const Page& page) { return page->IsReading(); });
  };
  int reading = static_cast<int>(underWay());
  for (const Page& page : pages) {
    if (reading >= most) return;
    if (page->IsLoaded() || page->IsReading()) continue;
    page->Prefetch(reader_);
    ++reading;
  }
}

void PageCache::LoadWhenRead(std::span<const Page> missing) {
  Foresee(missing);
  for (const Page& page : missing) {
    if (page->IsRead()) page->Load();
  }
  Foresee(missing);
}

void PageCache::ForgetAllBut(std::span<const Page> wanted, std::span<const Page> alsoWanted) {
  const auto isWanted = [&](const Page& page) {
    return std::ranges::find(wanted, page) != wanted.end() ||
           std::ranges::find(alsoWanted, page) != alsoWanted.end();
  };
  for (const Page& page : passing_) {
    if (page->IsReading() && !isWanted(page)) page->Forget();
  }
}

void PageCache::ReleaseIdle(std::span<const Page> shown, int room) {
  const auto isShown = [&](const Page& page) { return std::ranges::find(shown, page) != shown.end(); };
  int idlePixels = 0;
  for (const Page& idle : std::ranges::stable_partition(passing_, isShown)) {
    if (!idle->IsLoaded()) continue;
    idlePixels += Pixels(idle);
    if (idlePixels > room) idle->Release();
  }
}

bool PageCache::WarmUpStep() {
  const auto waiting = std::ranges::find_if_not(kept_, &TexturePage::IsLoaded);
  if (waiting == kept_.end()) return false;
  if ((*waiting)->Prefetch(reader_)) (*waiting)->Load();
  return true;
}

}  // namespace simmer
