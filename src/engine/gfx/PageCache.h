#pragma once

#include <span>
#include <vector>

#include "engine/gfx/Batcher.h"

namespace simmer {

/// Decides which atlas pages are in memory. Kept pages are loaded ahead of their use and stay. The others are
/// loaded when they show, and released, longest unseen first, when too many of them lie idle.
class PageCache {
 public:
  /// Room for the pictures of the last few panels, and for those that an animation switches between.
  static constexpr size_t kIdlePixels = 1'500'000;

  void Add(std::shared_ptr<TexturePage> page, size_t pixels, bool kept);

  /// Loads the pages of a frame that is about to be shown, all at once.
  void Prepare(std::span<const Batch> frame);
  /// Moves the loading of kept pages on, without blocking. False when all are loaded.
  bool WarmUpStep();

 private:
  struct Entry {
    std::shared_ptr<TexturePage> page;
    size_t pixels;
  };

  void ReleaseIdle(std::span<const Batch> frame);

  std::vector<std::shared_ptr<TexturePage>> kept_;
  /// Last seen first.
  std::vector<Entry> passing_;
};

}  // namespace simmer
