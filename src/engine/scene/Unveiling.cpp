/*
 * Delays the showing of nodes until their texture pages are loaded. Hold queues a node with a
 * callback, and Settle, run for each drawn frame, has the pages prepared and decides which holds
 * are over. The number of the last drawn frame tells whether drawing goes on; if it has stopped,
 * Hold, BeforeFrame and CoverMayLift stop waiting.
 */
#include "engine/scene/Unveiling.h"

#include "engine/App.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/PageCache.h"
#include "engine/gfx/TexturePage.h"
#include "engine/scene/Node.h"

namespace simmer {

void Unveiling::Hold(Node& node, std::function<void()> shown) {
  Drop(node);
  // In frame 10, a last drawn frame of 9 holds the node, while 8 shows it at once. The initial -2
  // makes this true in frame 0 too.
  if (drawnFrame_ < App::Current().FrameCount() - 1) return shown();
  holds_.push_back({node, std::move(shown), clock()});
}

void Unveiling::Drop(const Node& node) {
  std::erase_if(holds_, [&](const Held& held) { return held.node == &node; });
}

int Unveiling::IndexOf(const Node& node) const {
  const auto held = std::ranges::find(holds_, &node, [](const Held& held) { return held.node.Get(); });
  return held == holds_.end() ? -1 : static_cast<int>(held - holds_.begin());
}

void Unveiling::Settle(const DrawList& frame, std::span<const DrawList> held, const DrawList& hidden,
                       PageCache& pages) {
  drawnFrame_ = App::Current().FrameCount();
  held = held.first(std::min(held.size(), holds_.size()));
  std::vector<PageCache::Page> coming(hidden.Pages().begin(), hidden.Pages().end());
  for (const DrawList& list : held) coming.insert(coming.end(), list.Pages().begin(), list.Pages().end());
  pages.Prepare(frame.Pages(), coming);

  std::vector<std::function<void()>> due;
  const double now = clock();
  std::vector<Held> still;
  for (size_t i = 0; i < holds_.size(); ++i) {
    Held& hold = holds_[i];
    if (!hold.node) continue;
    const std::span<const PageCache::Page> wanted =
        i < held.size() ? held[i].Pages() : std::span<const PageCache::Page>{};
    // Pages made in memory, such as the glyphs', load with the frame that shows them, at little cost.
    const auto loaded = static_cast<int>(std::ranges::count_if(
        wanted, [&](const auto& page) { return page->IsLoaded() || !pages.Reads(page); }));
    // Progress restarts the wait, so the limit measures a stall and not the total: pages coming
    // 0.1 seconds apart can hold a node well beyond 0.25.
    if (loaded > hold.loaded) hold.since = now;
    hold.loaded = loaded;
    if (loaded < std::ssize(wanted) && now - hold.since < kLongestWaitSeconds) {
      still.push_back(std::move(hold));
      continue;
    }
    // After a timeout this loads the pages that are still missing, within this frame.
    pages.LoadNow(wanted);
    due.push_back(std::move(hold.shown));
  }
  // Stored before the callbacks run, since these may call Hold or Drop and so change holds_.
  holds_ = std::move(still);
  for (const auto& shown : due) shown();
}

std::function<bool()> Unveiling::CoverMayLift(const PageCache& pages) const {
  // The function keeps its own timer and last count between calls. It refers to this object and to
  // `pages`, so both must outlive it.
  return [this, &pages, since = clock(), unread = pages.Unread()]() mutable {
    // Without frames drawn, nothing is read.
    if (drawnFrame_ < App::Current().FrameCount() - 1) return true;
    if (pages.Unread() < unread) since = clock();
    unread = pages.Unread();
    return unread == 0 || clock() - since >= kLongestWaitSeconds;
  };
}

void Unveiling::BeforeFrame() {
  if (drawnFrame_ < App::Current().FrameCount()) ShowAll();
}

void Unveiling::ShowAll() {
  for (Held& hold : std::exchange(holds_, {})) {
    if (hold.node) hold.shown();
  }
}

}  // namespace simmer
