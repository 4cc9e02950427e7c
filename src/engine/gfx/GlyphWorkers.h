#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "engine/gfx/Typeface.h"

namespace simmer {

/// A glyph to rasterise, in pixels.
struct GlyphOrder {
  char32_t code;
  float size;
  float outline;
};

/// A few threads, each with a typeface of its own, that share the glyphs of a frame with the caller.
class GlyphWorkers {
 public:
  /// No threads where the machine has no core to spare. A thread that cannot open the font, or cannot be
  /// started, leaves its share to the others.
  explicit GlyphWorkers(std::shared_ptr<const std::string> font, int threads = Spare());
  GlyphWorkers(const GlyphWorkers&) = delete;
  GlyphWorkers& operator=(const GlyphWorkers&) = delete;
  ~GlyphWorkers();

  /// The pictures of `orders`, in their order: the same as `own.Rasterise` gives one by one. The caller
  /// rasterises its share with `own`, and never waits for a thread.
  std::vector<GlyphPicture> Rasterise(Typeface& own, std::span<const GlyphOrder> orders);

 private:
  struct Job;

  static int Spare();
  void Work();

  const std::shared_ptr<const std::string> font_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::shared_ptr<Job> job_;
  std::uint64_t serial_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace simmer
