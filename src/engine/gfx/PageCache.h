#pragma once

#include <deque>
#include <memory>
#include <span>
#include <vector>

namespace simmer {

class TexturePage;

/// Decides which atlas pages are in memory. Kept pages are loaded ahead of their use and stay. The others are
/// loaded when they show, and released, longest unseen first, when too many of them lie idle.
class PageCache {
 public:
  using Page = std::shared_ptr<TexturePage>;

  /// Room for the pictures of the last panel or two, and for those that an animation switches between, less
  /// what a frame brings in.
  static constexpr int kIdlePixels = 500'000;

  void Add(Page page, bool kept) { (kept ? kept_ : passing_).push_back(std::move(page)); }

  /// Loads the pages of a frame that is about to be shown, all at once. While the screen is covered, it
  /// starts reading them on other threads instead and loads only those that are read, so that the frames
  /// under the cover share the work and the first frame that shows them waits for little. The pages that are
  /// `coming`, to be shown soon, are read so at any time, and kept as if shown.
  void Prepare(std::span<const Page> shown, std::span<const Page> coming = {});
  /// Whether the page is one of its own, read from a file, rather than one made in memory (glyphs, say).
  bool Reads(const Page& page) const;
  /// Loads those of the pages that are missing, waiting for them.
  void LoadNow(std::span<const Page> pages);
  /// Whether something opaque lies over the whole screen, so that what is under it need not be whole.
  void SetCovered(bool covered) { covered_ = covered; }
  bool IsCovered() const { return covered_; }
  /// How many pages the last frame waited to have read, in Prepare and LoadNow.
  int Waited() const { return waited_; }
  /// How many pages of the last frame under the cover were still being read.
  int Unread() const { return unread_; }
  /// Moves the loading of kept pages on, without blocking. False when all are loaded.
  bool WarmUpStep();

 private:
  /// Keeps the last seen of the pages that are not shown, up to `room` pixels.
  void ReleaseIdle(std::span<const Page> shown, int room);

  /// Loads the missing pages that are read, in turn, and starts reading the next.
  void LoadWhenRead(std::span<const Page> missing);

  std::vector<Page> kept_;
  /// Last seen first.
  std::vector<Page> passing_;
  /// The pages that were coming for each of the last few frames, the last first.
  std::deque<std::vector<Page>> lastComing_;
  bool covered_ = false;
  int waited_ = 0;
  int unread_ = 0;
};

}  // namespace simmer
