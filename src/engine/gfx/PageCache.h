#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/gfx/PageReader.h"

namespace simmer {

class TexturePage;

/// Decides which atlas pages are in memory. Kept pages are loaded ahead of their use and stay. The others are
/// loaded in the frame that first shows them, several at a time, and released, longest unseen first, when
/// too many of them lie idle. Pages are read by a few threads of its own; a page read ahead is held only
/// while frames still ask for it.
class PageCache {
 public:
  using Page = std::shared_ptr<TexturePage>;

  /// Room for the pictures of the last panel or two, and for those that an animation switches between, less
  /// what a frame brings in.
  static constexpr int kIdlePixels = 500'000;
  /// Pages read at once on other threads while a frame waits for them, besides the one the frame's own thread
  /// reads. A page takes twice its size while it is decoded, so this bounds what reading adds to memory.
  static constexpr int kUnderWay = 3;
  /// Pages read at once on other threads ahead of their showing, as under a cover, where no frame waits.
  static constexpr int kReadAhead = 1;
  /// The pixels of missing pages that one frame loads within its time, several threads reading.
  static constexpr int kPixelsAFrame = 1'000'000;

  void Add(Page page, bool kept) { (kept ? kept_ : passing_).push_back(std::move(page)); }

  /// Loads the pages of a frame that is about to be shown, several at a time, and waits for them. While the
  /// screen is covered, it starts reading them on other threads instead and loads only those that are read,
  /// so that the frames under the cover share the work. The pages `ahead`, to be shown soon, are read so at
  /// any time, and kept as if shown.
  void Prepare(std::span<const Page> shown, std::span<const Page> ahead = {});
  /// Loads those of the pages that are missing, waiting for them.
  void LoadNow(std::span<const Page> pages);
  /// Starts reading the pages on other threads, so that up to `most` are under way, without waiting.
  void Foresee(std::span<const Page> pages, int most = kReadAhead);
  /// Whether something opaque lies over the whole screen, so that what is under it need not be whole.
  void SetCovered(bool covered) { covered_ = covered; }
  bool IsCovered() const { return covered_; }
  /// How many pages the last frame waited to have read, in Prepare and LoadNow.
  int Waited() const { return waited_; }
  /// How many pages the last Prepare brought into memory, waited for or read ahead.
  int Arrived() const { return arrived_; }
  /// Whether what the last frame under the cover was still reading, of what it shows and hides, would load
  /// within one frame.
  bool UnreadFitsAFrame() const { return unreadPixels_ <= kPixelsAFrame; }
  /// Moves the loading of kept pages on, without blocking. False when all are loaded.
  bool WarmUpStep();

 private:
  /// Keeps the last seen of the pages that are not shown, up to `room` pixels.
  void ReleaseIdle(std::span<const Page> shown, int room);
  /// Loads the missing pages that are read, and starts reading more.
  void LoadWhenRead(std::span<const Page> missing);
  /// Lets go of what is being read for pages that are neither of these.
  void ForgetAllBut(std::span<const Page> wanted, std::span<const Page> alsoWanted);

  std::vector<Page> kept_;
  /// Last seen first.
  std::vector<Page> passing_;
  bool covered_ = false;
  int waited_ = 0;
  int arrived_ = 0;
  int unreadPixels_ = 0;
  PageReader reader_{kUnderWay};
};

}  // namespace simmer
